#pragma once

#include <string>

namespace muster {

/// A backend message made fit to log or show: the value of every "hash" member is left out, and so is the current
/// login hash wherever else it stands.
std::string WithoutHash(const std::string& message);

}  // namespace muster
