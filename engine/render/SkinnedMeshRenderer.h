#pragma once
// A mesh deformed by a skeleton's pose. Joint matrices come from the SkinPose on this object or its
// nearest ancestor that has one, found again each picture (so a renderer may be re-parented freely).
//
//     auto& pose = monster.AddComponent<qv::SkinPose>(skeleton);
//     monster.CreateChild("Body").AddComponent<qv::SkinnedMeshRenderer>(mesh, vinyl);
//
// The mesh's joint indices point into the pose's skeleton. The skinned mesh is placed by the pose owner's
// transform (the space its matrices are in). With no pose, or a pose whose matrix count does not match
// the mesh's joints, the mesh draws at rest at its own object's pose. At most kMaxJoints joints.
#include "engine/render/MeshRenderer.h"

namespace qv {

class SkinPose;

class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// Joints a skinned draw can address; a skeleton with more draws its extra joints at rest.
    static constexpr int kMaxJoints = 128;

    using MeshRenderer::MeshRenderer;

    /// The pose this renderer reads, or null.
    SkinPose* FindPose() const;
};

}  // namespace qv
