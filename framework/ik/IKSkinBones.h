#pragma once
// Bones for posing a skinned model: one scene object per joint of its skeleton, in the rest pose, and the
// pose they make written back into the model's SkinPose.
//
//     auto& bones = model.AddComponent<Zelmo::IKSkinBones>(skeleton);   // beside the SkinPose
//     bones.Build();
//     rig.SetSkeleton(bones.MakeSkeleton({{IKSkeleton::Bone::Pelvis, "Hips"}, ...}));
//     rig.Initialize();
//     ... pose with the rig ...
//     bones.WritePose(*model.GetComponent<qv::SkinPose>());
//
// The joint objects are children of this component's object, named after their joints. While posing, disable
// the model's Animator: it writes the SkinPose every tick. A joint that hangs from an armature node gets an
// extra object ("<name> offset") that holds that node's transform.
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkinPose.h"
#include "engine/scene/GameObject.h"
#include "framework/ik/IKSkeleton.h"

#include <map>
#include <string>
#include <vector>

namespace Zelmo {

class IKSkinBones : public qv::Component {
public:
    explicit IKSkinBones(qv::SkeletonPtr skeleton) : _skeleton(std::move(skeleton)) {}

    /// Creates the joint objects (once; later calls do nothing).
    void Build();
    /// The object of a joint, or null.
    qv::GameObject* Joint(const std::string& name) const;
    /// An IKSkeleton over the joint objects; throws std::invalid_argument naming a joint that is missing.
    IKSkeleton MakeSkeleton(const std::map<IKSkeleton::Bone, std::string>& jointNames) const;
    /// The joints' current transforms relative to this object, times their inverse bind matrices.
    void WritePose(qv::SkinPose& pose) const;

private:
    qv::SkeletonPtr _skeleton;
    std::vector<qv::Handle<qv::GameObject>> _joints;
};

}  // namespace Zelmo
