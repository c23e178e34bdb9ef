#pragma once
// Samples clips into local joint poses and blends them; the pure part of the Animator.
//
//     std::vector<qv::JointPose> pose = qv::RestPose(*skeleton);
//     qv::SampleClip(*run, 0.4f, pose);                  // overwrite the joints the clip animates
//     qv::BlendPoses(pose, jumpPose, 0.3f);              // 30 % of the way to the jump
//     qv::ModelSpace(*skeleton, pose, matrices);
#include "engine/animation/SkeletonData.h"
#include "engine/math/Math.h"

#include <vector>

namespace qv {

struct JointPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

std::vector<JointPose> RestPose(const SkeletonData& skeleton);
/// Writes the clip's value at `seconds` (clamped to its keys) into the joints it animates.
void SampleClip(const ClipData& clip, float seconds, std::vector<JointPose>& pose);
/// `into` moves `weight` (0 to 1) of the way to `other`; rotations take the shorter arc.
void BlendPoses(std::vector<JointPose>& into, const std::vector<JointPose>& other, float weight);
/// Model-space joint transforms, parents before children.
void ModelSpace(const SkeletonData& skeleton, const std::vector<JointPose>& pose, std::vector<Mat4>& out);

}  // namespace qv
