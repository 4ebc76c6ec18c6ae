#pragma once

#include <boost/describe/class.hpp>
#include <map>
#include <span>
#include <string>

namespace muster {

struct JointPose;
struct Model;

/// Joints that follow other joints instead of being keyed, so that a clip moves only the weapon and the arms keep up.
/// Each entry is a follower and its target, which must lie somewhere below the follower's parent. An entry whose joints
/// the model lacks is passed over.
struct Rig {
    /// The follower moves onto the target: a second hand on a shaft.
    std::map<std::string, std::string> holds;
    /// The follower turns and stretches so that its far end stays on the target: an arm, a bowstring.
    std::map<std::string, std::string> reaches;

    void Apply(const Model& model, std::span<JointPose> pose) const;
};
BOOST_DESCRIBE_STRUCT(Rig, (), (holds, reaches))

}  // namespace muster
