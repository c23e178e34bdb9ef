/*
 * Stores nothing beyond one handle per bone, and answers questions about that array by bone, by
 * pivot or as whole lists. The bone list macro is expanded here into two constant tables, so a
 * bone's enumeration value is also its index into both of them and into the lists returned. Pivots
 * are numbered differently and go through a switch instead.
 */
#include "framework/ik/IKSkeleton.h"

namespace Zelmo {
namespace {

// Keeps just the flag of each entry, in list order. ToeLeft, for example, is bone 17, and
// kRequired[17] is false.
#define ZELMO_IK_REQUIRED(name, required) required,
constexpr bool kRequired[] = {ZELMO_IK_BONES(ZELMO_IK_REQUIRED)};
#undef ZELMO_IK_REQUIRED
#define ZELMO_IK_NAME(name, required) #name,
constexpr const char* kNames[] = {ZELMO_IK_BONES(ZELMO_IK_NAME)};
#undef ZELMO_IK_NAME

using B = IKSkeleton::Bone;

}  // namespace

// The index is not checked: Count is 32, one past the last entry, and must not be passed here or
// to BoneName.
bool IKSkeleton::IsRequired(Bone bone) { return kRequired[static_cast<size_t>(bone)]; }
const char* IKSkeleton::BoneName(Bone bone) { return kNames[static_cast<size_t>(bone)]; }

bool IKSkeleton::IsValid() const {
    // Stops at the first required bone that is absent; an absent optional bone does not affect the
    // result.
    for (int i = 0; i < kBoneCount; ++i)
        if (kRequired[i] && !_bones[static_cast<size_t>(i)]) return false;
    return true;
}

std::vector<qv::GameObject*> IKSkeleton::GetAllBones() const {
    std::vector<qv::GameObject*> out;
    out.reserve(kBoneCount);
    for (const auto& b : _bones) out.push_back(b.Get());
    return out;
}

std::vector<qv::Quat> IKSkeleton::GetRotations() const {
    std::vector<qv::Quat> out;
    out.reserve(kBoneCount);
    // A missing bone still takes a slot. Skipping it would shift the later rotations onto the
    // wrong bones when the list is matched by index with GetAllBones.
    for (const auto& b : _bones) out.push_back(b ? b->LocalRotation() : qv::IdentityQuat());
    return out;
}

qv::GameObject* IKSkeleton::GetBoneTransform(IKPivot pivot) const {
    // A cast cannot replace this switch, because the numberings differ: FootLeft is pivot 32 but
    // bone 16. Poles share a case with the bone they stand for, so two pivots can give the same
    // object.
    switch (pivot) {
        case IKPivot::Pelvis: return Pelvis();
        case IKPivot::Stomach: return Stomach();
        case IKPivot::Chest:
        case IKPivot::ChestPole: return Chest();
        case IKPivot::Neck:
        case IKPivot::HeadPole: return Neck();
        case IKPivot::Head: return Head();
        case IKPivot::HeadEnd: return HeadEnd();
        case IKPivot::ClavicleLeft: return ClavicleLeft();
        case IKPivot::ArmLeft: return ArmLeft();
        case IKPivot::ForearmLeft:
        case IKPivot::ArmPoleLeft: return ForearmLeft();
        case IKPivot::HandLeft: return HandLeft();
        case IKPivot::ClavicleRight: return ClavicleRight();
        case IKPivot::ArmRight: return ArmRight();
        case IKPivot::ForearmRight:
        case IKPivot::ArmPoleRight: return ForearmRight();
        case IKPivot::HandRight: return HandRight();
        case IKPivot::FingersLeft_1: return FingersLeft1();
        case IKPivot::FingersLeft_2: return FingersLeft2();
        case IKPivot::FingersLeft_3: return FingersLeft3();
        case IKPivot::ThumbLeft_1: return ThumbLeft1();
        case IKPivot::ThumbLeft_2: return ThumbLeft2();
        case IKPivot::FingersRight_1: return FingersRight1();
        case IKPivot::FingersRight_2: return FingersRight2();
        case IKPivot::FingersRight_3: return FingersRight3();
        case IKPivot::ThumbRight_1: return ThumbRight1();
        case IKPivot::ThumbRight_2: return ThumbRight2();
        case IKPivot::ThighLeft: return ThighLeft();
        case IKPivot::CalfLeft:
        case IKPivot::LegPoleLeft: return CalfLeft();
        case IKPivot::ToeLeft: return ToeLeft();
        case IKPivot::FootLeft: return FootLeft();
        case IKPivot::ThighRight: return ThighRight();
        case IKPivot::CalfRight:
        case IKPivot::LegPoleRight: return CalfRight();
        case IKPivot::ToeRight: return ToeRight();
        case IKPivot::FootRight: return FootRight();
        case IKPivot::Unknown: return nullptr;
    }
    // Reached by a value outside the enumeration, such as an unknown number cast to IKPivot.
    return nullptr;
}

}  // namespace Zelmo
