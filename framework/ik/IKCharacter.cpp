/*
 * Poses a character through pivots, each of which leads to one of six chains, to the pelvis
 * position or to a bone rotation. Initialize builds the chains from the skeleton and has to
 * succeed before targets and poles can drive them. Setting a target or pole solves its chain at
 * once. SetPelvisPositionWithConstraints and the pivot rotations instead cache the limb targets in
 * world space, change the bone, and solve the affected limbs that have ConstraintEnabled back to
 * those targets.
 */
#include "framework/ik/IKCharacter.h"

#include "engine/core/Log.h"
#include "framework/ik/IKPivotConstants.h"

#include <algorithm>
#include <cfloat>

namespace Zelmo {

const std::vector<qv::GameObject*> IKCharacter::EmptyList;

bool IKCharacter::IsValid() const {
    return _skeleton.IsValid() && _spineChain.IsValid() && _headChain.IsValid() && _armLeftChain.IsValid() &&
           _armRightChain.IsValid() && _legLeftChain.IsValid() && _legRightChain.IsValid();
}

void IKCharacter::Initialize() {
    if (!_skeleton.IsValid()) {
        qv::Log::Error("Skeleton should contains all bones!");
        return;
    }
    const IKSkeleton& s = _skeleton;
    // Each chain stores this pointer and reads the solver settings through it, so the character
    // must stay at the same address while its chains are used.
    _spineChain = IKChain(this, s.Pelvis(), s.Stomach(), s.Neck(), false);
    _headChain = IKChain(this, s.Chest(), s.Neck(), s.HeadEnd(), false);
    _armLeftChain = IKChain(this, s.ClavicleLeft(), s.ArmLeft(), s.HandLeft(), false);
    _armRightChain = IKChain(this, s.ClavicleRight(), s.ArmRight(), s.HandRight(), false);
    _legLeftChain = IKChain(this, s.Pelvis(), s.ThighLeft(), s.FootLeft(), true);
    _legRightChain = IKChain(this, s.Pelvis(), s.ThighRight(), s.FootRight(), true);
    // Set after the assignments above, which replace the whole chain and its flag. The arms start
    // without a constraint.
    _legLeftChain.ConstraintEnabled = true;
    _legRightChain.ConstraintEnabled = true;
    _zeroPose = GetPose();
}

IKPoseData IKCharacter::GetPose() const {
    qv::GameObject* pelvis = _skeleton.Pelvis();
    return IKPoseData(pelvis ? pelvis->LocalPosition() : qv::Vec3(0), _skeleton.GetRotations());
}

void IKCharacter::ApplyPose(const IKPoseData& pose) {
    if (qv::GameObject* pelvis = _skeleton.Pelvis()) pelvis->SetLocalPosition(pose.PelvisLocalPosition());
    std::vector<qv::GameObject*> bones = _skeleton.GetAllBones();
    // Rotations are matched to bones by index, so a pose must keep the order of GetAllBones(). Ten
    // rotations on twenty bones set the first ten.
    size_t count = std::min(bones.size(), pose.Rotations().size());
    for (size_t i = 0; i < count; ++i)
        if (bones[i]) bones[i]->SetLocalRotation(pose.Rotations()[i]);
    // The bones changed without a solve; otherwise the next edit would pull the chains towards
    // pivots of the previous pose.
    ResetPivots();
}

void IKCharacter::ResetPivots() {
    for (IKChain* chain : {&_spineChain, &_headChain, &_armLeftChain, &_armRightChain, &_legLeftChain, &_legRightChain})
        chain->ResetPivots();
}

qv::Vec3 IKCharacter::GetPivotTransformPosition(IKPivot pivot) const {
    qv::GameObject* bone = GetPivotTransform(pivot);
    return bone ? bone->Position() : qv::Vec3(0);
}

qv::Quat IKCharacter::GetPivotTransformRotation(IKPivot pivot) const {
    qv::GameObject* bone = GetPivotTransform(pivot);
    return bone ? bone->LocalRotation() : qv::IdentityQuat();
}

void IKCharacter::SetPelvisPosition(qv::Vec3 localPosition) {
    if (qv::GameObject* pelvis = _skeleton.Pelvis()) pelvis->SetLocalPosition(localPosition);
}

void IKCharacter::SetPelvisPositionWithConstraints(qv::Vec3 localPosition) {
    // Must come before the move: the targets are stored relative to bones that the pelvis carries,
    // so afterwards they would give world points that had already shifted.
    CacheTargetsConstraints();
    SetPelvisPosition(localPosition);
    RestoreTargetsConstraints(IKPivot::Pelvis);
}

const IKChain* IKCharacter::ChainOf(IKPivot pivot, bool* isPole) const {
    return const_cast<IKCharacter*>(this)->ChainOf(pivot, isPole);
}

// A pole case sets the flag and falls through: ArmPoleLeft gives true and the left arm chain,
// HandLeft gives false and the same chain. Pivots without a target, such as Pelvis, give null, and
// callers must check for it.
IKChain* IKCharacter::ChainOf(IKPivot pivot, bool* isPole) {
    *isPole = false;
    switch (pivot) {
        case IKPivot::ChestPole: *isPole = true; [[fallthrough]];
        case IKPivot::Neck: return &_spineChain;
        case IKPivot::HeadPole: *isPole = true; [[fallthrough]];
        case IKPivot::HeadEnd: return &_headChain;
        case IKPivot::ArmPoleLeft: *isPole = true; [[fallthrough]];
        case IKPivot::HandLeft: return &_armLeftChain;
        case IKPivot::ArmPoleRight: *isPole = true; [[fallthrough]];
        case IKPivot::HandRight: return &_armRightChain;
        case IKPivot::LegPoleLeft: *isPole = true; [[fallthrough]];
        case IKPivot::FootLeft: return &_legLeftChain;
        case IKPivot::LegPoleRight: *isPole = true; [[fallthrough]];
        case IKPivot::FootRight: return &_legRightChain;
        default: return nullptr;
    }
}

void IKCharacter::SetPivotPosition(IKPivot pivot, qv::Vec3 position) {
    if (pivot == IKPivot::Pelvis) {
        SetPelvisPositionWithConstraints(position);
        return;
    }
    bool isPole;
    IKChain* chain = ChainOf(pivot, &isPole);
    if (!chain) return;
    if (isPole) chain->SetPolePosition(position);
    else chain->SetTargetPosition(position);
}

qv::Vec3 IKCharacter::GetPivotPosition(IKPivot pivot) const {
    if (pivot == IKPivot::Pelvis) {
        qv::GameObject* pelvis = _skeleton.Pelvis();
        return pelvis ? pelvis->LocalPosition() : qv::Vec3(0);
    }
    bool isPole;
    const IKChain* chain = ChainOf(pivot, &isPole);
    if (!chain) return qv::Vec3(0);
    return isPole ? chain->PolePosition : chain->TargetPosition;
}

// Gives the transform in whose local space SetPivotPosition and GetPivotPosition work: the parent
// of the pelvis for Pelvis, otherwise the root of the chain.
qv::GameObject* IKCharacter::GetPivotRootTransform(IKPivot pivot) const {
    if (pivot == IKPivot::Pelvis) {
        qv::GameObject* pelvis = _skeleton.Pelvis();
        return pelvis ? pelvis->Parent() : nullptr;
    }
    bool isPole;
    const IKChain* chain = ChainOf(pivot, &isPole);
    return chain ? chain->RootTransform() : nullptr;
}

// Maps a turned bone to the chain whose pivots become stale, which differs from ChainOf: Neck is
// the spine's target there, but turning it swings the head chain.
IKChain* IKCharacter::GetRotatorAffectedChain(IKPivot pivot) {
    switch (pivot) {
        case IKPivot::Stomach:
        case IKPivot::Chest: return &_spineChain;
        case IKPivot::Neck:
        case IKPivot::Head: return &_headChain;
        case IKPivot::ClavicleLeft:
        case IKPivot::ArmLeft:
        case IKPivot::ForearmLeft: return &_armLeftChain;
        case IKPivot::ClavicleRight:
        case IKPivot::ArmRight:
        case IKPivot::ForearmRight: return &_armRightChain;
        case IKPivot::ThighLeft:
        case IKPivot::CalfLeft: return &_legLeftChain;
        case IKPivot::ThighRight:
        case IKPivot::CalfRight: return &_legRightChain;
        default: return nullptr;
    }
}

void IKCharacter::RotateWithConstraints(IKPivot pivot, qv::Quat rotation, bool world) {
    qv::GameObject* bone = GetPivotTransform(pivot);
    if (!bone) return;
    CacheTargetsConstraints();
    if (world) bone->SetRotation(rotation);
    else bone->SetLocalRotation(rotation);
    RestoreTargetsConstraints(pivot);
    // Comes last because it reads the bones as the constraint solves left them. Turning
    // ForearmLeft moves the hand without a solve, so the arm's target has to follow.
    if (IKChain* chain = GetRotatorAffectedChain(pivot)) chain->ResetPivots();
}

void IKCharacter::SetPivotRotation(IKPivot pivot, qv::Quat worldRotation) { RotateWithConstraints(pivot, worldRotation, true); }

void IKCharacter::SetPivotLocalRotation(IKPivot pivot, qv::Quat localRotation) {
    RotateWithConstraints(pivot, localRotation, false);
}

void IKCharacter::CacheTargetsConstraints() {
    for (IKChain* chain : {&_armLeftChain, &_armRightChain, &_legLeftChain, &_legRightChain})
        chain->CacheConstraintTargetPosition();
}

// The flag is checked here, not when caching. A turn of one clavicle solves both arms if they are
// enabled, though the other arm's target has not moved.
void IKCharacter::RestoreTargetsConstraints(IKPivot pivot) {
    auto apply = [](IKChain& chain) {
        if (chain.ConstraintEnabled) chain.ApplyConstraintTargetPosition();
    };
    if (pivot == IKPivot::Pelvis) {
        apply(_legLeftChain);
        apply(_legRightChain);
    }
    if (IsArmsConstraintsAffected(pivot)) {
        apply(_armLeftChain);
        apply(_armRightChain);
    }
}

bool IKCharacter::IsArmsConstraintsAffected(IKPivot pivot) {
    return pivot == IKPivot::Pelvis || pivot == IKPivot::Stomach || pivot == IKPivot::Chest ||
           pivot == IKPivot::ClavicleLeft || pivot == IKPivot::ClavicleRight;
}

// The set filters repeats while the vector keeps the order: pelvis, arms, legs. With only the leg
// constraints on, withLegs gives the pelvis and both legs; without it, the pelvis alone. The set
// is a shared member, so calls must not overlap.
std::vector<qv::GameObject*> IKCharacter::CollectSet(bool withLegs) {
    // Insertion order, each bone once.
    _temporaryHashSet.clear();
    std::vector<qv::GameObject*> out;
    auto add = [&](qv::GameObject* bone) {
        if (bone && _temporaryHashSet.insert(bone).second) out.push_back(bone);
    };
    add(_skeleton.Pelvis());
    std::vector<IKChain*> chains{&_armLeftChain, &_armRightChain};
    if (withLegs) chains.insert(chains.end(), {&_legLeftChain, &_legRightChain});
    for (IKChain* chain : chains)
        if (chain->ConstraintEnabled)
            for (auto* bone : chain->Bones()) add(bone);
    return out;
}

std::vector<qv::GameObject*> IKCharacter::GetAffectedBones(IKPivot pivot, IKTransformMode mode) {
    if (mode == IKTransformMode::Moving) {
        if (pivot == IKPivot::Pelvis) return CollectSet(true);
        bool isPole;
        IKChain* chain = ChainOf(pivot, &isPole);
        return chain ? chain->Bones() : EmptyList;
    }
    // For a rotation, only limbs solved to hold their targets are listed, so ForearmLeft gives an
    // empty list. The turned bone itself is not added, apart from the pelvis.
    switch (pivot) {
        case IKPivot::Pelvis: return CollectSet(true);
        case IKPivot::Stomach:
        case IKPivot::Chest: return CollectSet(false);
        case IKPivot::ClavicleLeft: return _armLeftChain.ConstraintEnabled ? _armLeftChain.Bones() : EmptyList;
        case IKPivot::ClavicleRight: return _armRightChain.ConstraintEnabled ? _armRightChain.Bones() : EmptyList;
        default: return EmptyList;
    }
}

// Appends without checking for duplicates; a repeated pivot does not shift GetPivotsCenter(),
// which uses only the extremes.
void IKCharacter::SelectWithChildren(IKPivot pivot) {
    if (const auto* children = IKPivotConstants::GetPivotChildren(pivot))
        _selectedPivots.insert(_selectedPivots.end(), children->begin(), children->end());
}

// Takes the centre of the bounding box, not the average: pivots at x = 1, 2 and 6 give 3.5, not 3.
qv::Vec3 IKCharacter::GetPivotsCenter() const {
    qv::Vec3 min(FLT_MAX), max(-FLT_MAX);
    for (IKPivot pivot : _selectedPivots) {
        qv::Vec3 p = GetPivotTransformPosition(pivot);
        // A missing bone is reported as zero, which would stretch the box to the world origin.
        if (glm::dot(p, p) < 1e-10f) continue;
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return min + (max - min) * 0.5f;
}

}  // namespace Zelmo
