/*
 * Deletes the life record when its last user, target or handle, lets go.
 */
#include "engine/core/handle.h"

namespace muster {

void Tracked::Life::Release() {
    if (--users == 0) delete this;
}

}  // namespace muster
