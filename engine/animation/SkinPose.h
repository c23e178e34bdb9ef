#pragma once
// The current pose of a skeleton, as the skinned mesh renderers under it read it.
//
//     auto& pose = monster.AddComponent<qv::SkinPose>(skeleton);
//     pose.matrices[i] = modelSpaceJoint[i] * skeleton->joints[i].inverseBind;
//     pose.MarkChanged();
//
// A SkinnedMeshRenderer on this object or any descendant draws with these matrices. They are in the space
// of the object that holds the SkinPose, so a renderer further down the hierarchy is placed by its pose
// owner, not by its own object. Until `matrices` has one entry per joint, renderers draw the mesh at rest.
#include "engine/animation/SkeletonData.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace qv {

class SkinPose : public Component {
public:
    SkinPose() = default;
    explicit SkinPose(SkeletonPtr skeleton) : skeleton(std::move(skeleton)) {
        if (this->skeleton) matrices.assign(this->skeleton->joints.size(), Mat4(1));
    }

    SkeletonPtr skeleton;
    /// One a joint: the joint's model-space transform times its inverse bind matrix.
    std::vector<Mat4> matrices;

    /// Rises on every MarkChanged(); lets renderers upload only poses that moved.
    uint64_t Version() const { return _version; }
    void MarkChanged() { ++_version; }

private:
    uint64_t _version = 1;
};

}  // namespace qv
