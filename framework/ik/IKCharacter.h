#pragma once
// The posing rig of a humanoid character, used while authoring poses: six solver chains over a 32-bone
// skeleton (spine, head, two arms, two legs), handles ("pivots") to move and turn, a selection, mirroring,
// and whole poses saved and re-applied.
//
//     auto& rig = character.AddComponent<Zelmo::IKCharacter>();
//     rig.SetSkeleton(skeleton);
//     rig.Initialize();                                          // builds the chains, takes the zero pose
//     rig.SetPivotPosition(Zelmo::IKPivot::HandLeft, target);    // in the arm root's space; solves at once
//     rig.SetPelvisPositionWithConstraints(lower);               // the feet stay planted
//     Zelmo::IKPoseData pose = rig.GetPose();  ...  rig.ApplyPose(pose);
//
// Lifetime: Initialize must run before anything else; it logs "Skeleton should contains all bones!" and
// builds nothing when a required bone is missing. After every change each touched chain's target and pole
// describe the current pose. Nothing drives the rig by itself: a tool calls it. Operations on a pivot
// without a bone are ignored, or answer a zero position or identity rotation.
#include "framework/ik/IKChain.h"
#include "framework/ik/IKPivot.h"
#include "framework/ik/IKPoseData.h"
#include "framework/ik/IKSkeleton.h"

#include <unordered_set>
#include <vector>

namespace Zelmo {

class IKCharacter : public qv::Component {
public:
    IKCharacter() = default;

    void SetSkeleton(const IKSkeleton& skeleton) { _skeleton = skeleton; }
    const IKSkeleton& Skeleton() const { return _skeleton; }

    bool IsValid() const;
    void Initialize();

    void ApplyZeroPose() { ApplyPose(_zeroPose); }
    void ApplyPose(const IKPoseData& pose);
    /// The current pose, for saving.
    IKPoseData GetPose() const;
    const IKPoseData& ZeroPose() const { return _zeroPose; }
    void ResetPivots();

    qv::GameObject* GetPivotTransform(IKPivot pivot) const { return _skeleton.GetBoneTransform(pivot); }
    bool HasPivot(IKPivot pivot) const { return GetPivotTransform(pivot) != nullptr; }
    qv::Vec3 GetPivotTransformPosition(IKPivot pivot) const;
    qv::Quat GetPivotTransformRotation(IKPivot pivot) const;
    std::vector<qv::GameObject*> GetAllBones() const { return _skeleton.GetAllBones(); }
    qv::GameObject* GetPelvisTransform() const { return _skeleton.Pelvis(); }

    void SetPelvisPosition(qv::Vec3 localPosition);
    void SetPelvisPositionWithConstraints(qv::Vec3 localPosition);

    /// Moves a target or pole (positions in GetPivotRootTransform's space); other pivots are ignored.
    void SetPivotPosition(IKPivot pivot, qv::Vec3 position);
    qv::Vec3 GetPivotPosition(IKPivot pivot) const;
    qv::GameObject* GetPivotRootTransform(IKPivot pivot) const;
    void SetPivotRotation(IKPivot pivot, qv::Quat worldRotation);
    void SetPivotLocalRotation(IKPivot pivot, qv::Quat localRotation);
    IKChain* GetRotatorAffectedChain(IKPivot pivot);

    void CacheTargetsConstraints();
    void RestoreTargetsConstraints(IKPivot pivot);
    static bool IsArmsConstraintsAffected(IKPivot pivot);
    /// The bones a handle moves, for drawing; a new list each call.
    std::vector<qv::GameObject*> GetAffectedBones(IKPivot pivot, IKTransformMode mode);

    std::vector<IKPivot>& SelectedPivots() { return _selectedPivots; }
    void SelectWithChildren(IKPivot pivot);
    void SwitchMirroring() { _enableMirroring = !_enableMirroring; }
    void SwitchSelectionLock() { _lockSelection = !_lockSelection; }
    /// The centre of the box round the selected pivots' bones, skipping bones at the world origin; negative
    /// infinity on every axis when none is left.
    qv::Vec3 GetPivotsCenter() const;

    IKChain& SpineChain() { return _spineChain; }
    IKChain& HeadChain() { return _headChain; }
    IKChain& ArmLeftChain() { return _armLeftChain; }
    IKChain& ArmRightChain() { return _armRightChain; }
    IKChain& LegLeftChain() { return _legLeftChain; }
    IKChain& LegRightChain() { return _legRightChain; }

    // Drawing settings of the posing tool: sizes in metres, thickness in pixels.
    float TargetSize() const { return _targetSize; }
    float PoleSize() const { return _poleSize; }
    float RotatorSize() const { return _rotatorSize; }
    float BoneThickness() const { return _boneThickness; }
    qv::Vec4 BoneColor() const { return _boneColor; }
    qv::Vec4 PoleLineColor() const { return _poleLineColor; }
    qv::Vec4 PivotNormalColor() const { return _pivotNormalColor; }
    qv::Vec4 PivotSelectedColor() const { return _pivotSelectedColor; }
    bool LockSelection() const { return _lockSelection; }
    bool EnableMirroring() const { return _enableMirroring; }

    /// Solver settings. Delta: metres the end may miss the target by. Iterations: passes per solve (0 only
    /// snaps back). SnapBackStrength: 0..1, how far each solve starts from the rest pose instead of the
    /// current one; 0 lets a chain drift into odd bends over many edits.
    int Iterations() const { return _iterations; }
    float Delta() const { return _delta; }
    float SnapBackStrength() const { return _snapBackStrength; }
    void SetSolver(int iterations, float delta, float snapBackStrength) {
        _iterations = iterations, _delta = delta, _snapBackStrength = snapBackStrength;
    }

    /// Returned when a handle moves no bone.
    static const std::vector<qv::GameObject*> EmptyList;

private:
    IKChain* ChainOf(IKPivot pivot, bool* isPole);
    const IKChain* ChainOf(IKPivot pivot, bool* isPole) const;
    std::vector<qv::GameObject*> CollectSet(bool withLegs);
    void RotateWithConstraints(IKPivot pivot, qv::Quat rotation, bool world);

    std::unordered_set<qv::GameObject*> _temporaryHashSet;
    std::vector<IKPivot> _selectedPivots;
    IKSkeleton _skeleton;
    float _targetSize = 0.03f;
    float _poleSize = 0.03f;
    float _rotatorSize = 0.015f;
    float _boneThickness = 2;
    qv::Vec4 _boneColor{0, 0, 0, 1};
    qv::Vec4 _poleLineColor{0, 0, 0, 0.5f};
    qv::Vec4 _pivotNormalColor{0, 0, 0, 1};
    qv::Vec4 _pivotSelectedColor{1, 0.92156863f, 0.015686275f, 1};
    bool _lockSelection = false;
    bool _enableMirroring = false;
    float _delta = 0.001f;
    int _iterations = 10;
    float _snapBackStrength = 1;
    IKPoseData _zeroPose;
    IKChain _spineChain, _headChain, _armLeftChain, _armRightChain, _legLeftChain, _legRightChain;
};

}  // namespace Zelmo
