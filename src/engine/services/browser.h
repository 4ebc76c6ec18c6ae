#pragma once

#include <string>

#include "engine/core/facade.h"
#include "engine/core/signal.h"

namespace muster {

/// The way out to the device's web browser. The application connects `opening` to OpenInSystemBrowser; a test listens.
class Browser : public Facade<Browser> {
public:
    static void OpenURL(const std::string& address) { Current().opening(address); }

    Signal<const std::string&> opening;
};

void OpenInSystemBrowser(const std::string& address);

}  // namespace muster
