#pragma once

#include <vector>

#include "state/rewards.h"
#include "ui/kit/kit.h"

namespace muster {

/// What a level or siege gives, in a centred row with a line between the chests and the rest.
class RewardRow : public Image {
public:
    RewardRow() : Image("inset_wood") {}

    void Show(const std::vector<Reward>& rewards, bool received);
};

}  // namespace muster
