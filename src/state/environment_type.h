#pragma once

#include <boost/describe/enum.hpp>

namespace muster {

/// The land in which a battle is shown.
enum class EnvironmentType { None, Forest, Ice, Swamp, Desert, Volcano };
BOOST_DESCRIBE_ENUM(EnvironmentType, None, Forest, Ice, Swamp, Desert, Volcano)

}  // namespace muster
