#pragma once

#include <boost/describe/enum.hpp>

namespace muster {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutSine, InOutSine, OutCirc, OutExpo, InBack, OutBack };
BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutSine, InOutSine, OutCirc, OutExpo, InBack,
                    OutBack)

/// How far a motion with this ease has come at the fraction `t` of its time: 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace muster
