#pragma once
// The 32 bones of a humanoid that the posing rig knows, as scene objects. Toes, fingers and thumbs are
// optional; the other 20 are required (IsValid).
//
//     Zelmo::IKSkeleton skeleton;
//     skeleton.SetBone(Zelmo::IKSkeleton::Bone::Pelvis, &hips);
//     ...
//     skeleton.GetBoneTransform(Zelmo::IKPivot::ArmPoleLeft);   // the left forearm
#include "engine/scene/GameObject.h"
#include "framework/ik/IKPivot.h"

#include <array>
#include <vector>

// The bones in their saved order, with whether each is required. Listed once: the enumeration, the
// accessors and the pose arrays follow it.
#define ZELMO_IK_BONES(X)                                                                                      \
    X(Pelvis, true) X(Stomach, true) X(Chest, true) X(Neck, true) X(Head, true) X(HeadEnd, true)              \
    X(ClavicleLeft, true) X(ArmLeft, true) X(ForearmLeft, true) X(HandLeft, true) X(ClavicleRight, true)       \
    X(ArmRight, true) X(ForearmRight, true) X(HandRight, true) X(ThighLeft, true) X(CalfLeft, true)            \
    X(FootLeft, true) X(ToeLeft, false) X(ThighRight, true) X(CalfRight, true) X(FootRight, true)             \
    X(ToeRight, false) X(FingersLeft1, false) X(FingersLeft2, false) X(FingersLeft3, false)                    \
    X(ThumbLeft1, false) X(ThumbLeft2, false) X(FingersRight1, false) X(FingersRight2, false)                  \
    X(FingersRight3, false) X(ThumbRight1, false) X(ThumbRight2, false)

namespace Zelmo {

class IKSkeleton {
public:
#define ZELMO_IK_ENUM(name, required) name,
    enum class Bone : int { ZELMO_IK_BONES(ZELMO_IK_ENUM) Count };
#undef ZELMO_IK_ENUM
    static constexpr int kBoneCount = static_cast<int>(Bone::Count);

    void SetBone(Bone bone, qv::GameObject* transform) { _bones[static_cast<size_t>(bone)] = transform; }
    qv::GameObject* GetBone(Bone bone) const { return _bones[static_cast<size_t>(bone)].Get(); }
    static bool IsRequired(Bone bone);
    static const char* BoneName(Bone bone);

#define ZELMO_IK_ACCESSOR(name, required) \
    qv::GameObject* name() const { return GetBone(Bone::name); }
    ZELMO_IK_BONES(ZELMO_IK_ACCESSOR)
#undef ZELMO_IK_ACCESSOR

    /// All 20 required bones are present.
    bool IsValid() const;
    /// The 32 bones in order; missing optional bones are null entries.
    std::vector<qv::GameObject*> GetAllBones() const;
    /// The local rotations of GetAllBones, identity for a missing bone.
    std::vector<qv::Quat> GetRotations() const;
    /// A bone pivot's own bone; a pole's middle joint (ChestPole the chest, HeadPole the neck, arm poles the
    /// forearms, leg poles the calves); null for Unknown.
    qv::GameObject* GetBoneTransform(IKPivot pivot) const;

private:
    std::array<qv::Handle<qv::GameObject>, kBoneCount> _bones;
};

}  // namespace Zelmo
