#pragma once
// Skeletons and clips as loaded from a model file, in the engine's left-handed axes.
//
// Clip events (footsteps and the like) are stored in a glTF animation's `extras` as
//     "extras": { "events": [ { "name": "Footstep", "time": 0.21 } ], "loop": true }
// and a mesh's hat anchor or other attachment points are joints with a known name ("HatAnchor").
#include "engine/math/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace qv {

struct Joint {
    std::string name;
    int parent = -1;  // index into SkeletonData::joints; parents come before children
    Vec3 restPosition{0};
    Quat restRotation{1, 0, 0, 0};
    Vec3 restScale{1};
    Mat4 inverseBind{1};
    /// Transform from the parent joint's space (the model's, for a root joint) to the node this joint hangs
    /// from: identity unless nodes that are not joints (an armature) stand between them.
    Mat4 parentOffset{1};
};

struct SkeletonData {
    std::vector<Joint> joints;
    int Find(const std::string& name) const {
        for (size_t i = 0; i < joints.size(); ++i)
            if (joints[i].name == name) return static_cast<int>(i);
        return -1;
    }
};

struct ClipEvent {
    std::string name;
    float time = 0;  // seconds from the clip's start
};

/// Keyframes of one joint's translation, rotation or scale; linear (rotations: spherical) between keys.
struct JointTrack {
    int joint = -1;
    std::vector<float> positionTimes, rotationTimes, scaleTimes;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    std::vector<Vec3> scales;
};

struct ClipData {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<JointTrack> tracks;
    std::vector<ClipEvent> events;
};

using SkeletonPtr = std::shared_ptr<const SkeletonData>;
using ClipPtr = std::shared_ptr<const ClipData>;

}  // namespace qv
