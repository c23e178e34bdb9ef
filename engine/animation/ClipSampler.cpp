/*
 * Turns keyframes into local joint poses, mixes poses, and chains them into model-space matrices.
 * SampleClip overwrites only joints that have keys, so callers begin with RestPose to give the
 * others a value. BlendPoses layers further poses on top, and ModelSpace comes last because it
 * needs the final local values.
 */
#include "engine/animation/ClipSampler.h"

#include <algorithm>

namespace qv {

namespace {

// Index of the last key at or before `t`, and how far towards the next key `t` is.
template <class F>
void KeyAt(const std::vector<float>& times, float t, F&& use) {
    // Without keys the callback is not run, so the joint keeps the value already in the pose.
    if (times.empty()) return;
    if (t <= times.front() || times.size() == 1) return use(0, 0, 0.0f);
    if (t >= times.back()) return use(times.size() - 1, times.size() - 1, 0.0f);
    // The times must be ascending. For keys 0, 0.5 and 1 with t = 0.6, hi is 2, lo is 1 and the
    // fraction is 0.2. The returns above keep both indices in range.
    size_t hi = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    size_t lo = hi - 1;
    float span = times[hi] - times[lo];
    use(lo, hi, span > 0 ? (t - times[lo]) / span : 0.0f);
}

// A quaternion and its negative are the same rotation, so flipping one when the dot product is
// negative gives the shorter arc.
Quat ShortNlerp(Quat a, Quat b, float t) {
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(glm::slerp(a, b, t));
}

}  // namespace

std::vector<JointPose> RestPose(const SkeletonData& skeleton) {
    std::vector<JointPose> pose(skeleton.joints.size());
    for (size_t i = 0; i < pose.size(); ++i)
        pose[i] = {skeleton.joints[i].restPosition, skeleton.joints[i].restRotation, skeleton.joints[i].restScale};
    return pose;
}

void SampleClip(const ClipData& clip, float seconds, std::vector<JointPose>& pose) {
    for (const auto& track : clip.tracks) {
        if (track.joint < 0 || static_cast<size_t>(track.joint) >= pose.size()) continue;
        JointPose& j = pose[static_cast<size_t>(track.joint)];
        // A channel whose key and value counts differ is skipped, because indices found in the
        // times are used on the values.
        if (track.positions.size() == track.positionTimes.size())
            KeyAt(track.positionTimes, seconds, [&](size_t a, size_t b, float t) { j.position = glm::mix(track.positions[a], track.positions[b], t); });
        if (track.rotations.size() == track.rotationTimes.size())
            KeyAt(track.rotationTimes, seconds, [&](size_t a, size_t b, float t) { j.rotation = ShortNlerp(track.rotations[a], track.rotations[b], t); });
        if (track.scales.size() == track.scaleTimes.size())
            KeyAt(track.scaleTimes, seconds, [&](size_t a, size_t b, float t) { j.scale = glm::mix(track.scales[a], track.scales[b], t); });
    }
}

void BlendPoses(std::vector<JointPose>& into, const std::vector<JointPose>& other, float weight) {
    weight = Clamp01(weight);
    size_t n = std::min(into.size(), other.size());
    for (size_t i = 0; i < n; ++i) {
        into[i].position = glm::mix(into[i].position, other[i].position, weight);
        into[i].rotation = ShortNlerp(into[i].rotation, other[i].rotation, weight);
        into[i].scale = glm::mix(into[i].scale, other[i].scale, weight);
    }
}

void ModelSpace(const SkeletonData& skeleton, const std::vector<JointPose>& pose, std::vector<Mat4>& out) {
    out.resize(skeleton.joints.size());
    for (size_t i = 0; i < skeleton.joints.size(); ++i) {
        const Joint& joint = skeleton.joints[i];
        Mat4 local = i < pose.size() ? ComposeTrs(pose[i].position, pose[i].rotation, pose[i].scale) : Mat4(1);
        // A single pass suffices because parents precede their children. A parent index that is
        // not below the joint's own is treated as no parent, so an entry not yet computed is never
        // read.
        Mat4 parent = joint.parent >= 0 && static_cast<size_t>(joint.parent) < i ? out[static_cast<size_t>(joint.parent)] : Mat4(1);
        out[i] = parent * joint.parentOffset * local;
    }
}

}  // namespace qv
