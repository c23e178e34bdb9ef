#pragma once
// One solver chain of the posing rig: bones from a first bone down to a last bone, solved by forward and
// backward reaching towards a target, with a snap-back towards the rest pose and a pole that bends the
// middle joints towards a pole point.
//
//     Zelmo::IKChain arm(character, clavicle, upperArm, hand, /*reversePole*/ false);
//     arm.SetTargetPosition(handTarget);   // in the root bone's local space; solves at once
//
// The rest pose (directions and rotations in root space) is taken when the chain is built. A solve writes
// only the rotations of every bone but the last: the hierarchy carries the bones. Targets and poles are kept
// in the root's local space, so a pose survives moving the whole character. Bones are held by handle; a
// chain whose bones were destroyed solves nothing.
#include "engine/scene/GameObject.h"

#include <vector>

namespace Zelmo {

class IKCharacter;

class IKChain {
public:
    enum class ResolveMode { Default = 0, Pole = 1, Constraint = 2 };

    static constexpr int MinChainLength = 2;
    static constexpr int MaxChainLenght = 10;

    /// Keeps the target in world space when the chain's parents move.
    bool ConstraintEnabled = false;
    qv::Vec3 TargetPosition{0};
    qv::Vec3 PolePosition{0};

    IKChain() = default;
    IKChain(const IKCharacter* character, qv::GameObject* rootTransform, qv::GameObject* firstBone,
            qv::GameObject* lastBone, bool reversePole);

    std::vector<qv::GameObject*> Bones() const;
    qv::GameObject* MiddleBone() const { return _middleBone.Get(); }
    qv::GameObject* RootTransform() const { return _rootTransform.Get(); }
    /// Root, first and last bone all present.
    bool IsValid() const { return _rootTransform && _firstBone && _lastBone; }
    int ChainLength() const { return _chainLength; }
    float CompleteLength() const { return _completeLength; }

    qv::Vec3 GetPositionRootSpace(qv::Vec3 p) const;
    void SetPositionRootSpace(qv::GameObject& bone, qv::Vec3 p) const;
    qv::Quat GetRotationRootSpace(qv::Quat q) const;
    void SetRotationRootSpace(qv::GameObject& bone, qv::Quat q) const;

    void ResetTargetPosition();
    void ResetPolePosition();
    void ResetPivots() {
        ResetTargetPosition();
        ResetPolePosition();
    }
    void ResolveIK(ResolveMode mode);
    void SetTargetPosition(qv::Vec3 p) {
        TargetPosition = p;
        ResolveIK(ResolveMode::Default);
    }
    void SetPolePosition(qv::Vec3 p) {
        PolePosition = p;
        ResolveIK(ResolveMode::Pole);
    }

    /// Keeps the target in the last bone's local space, and brings it back.
    void CacheTargetPosition();
    void RestoreTargetPosition();
    /// Remembers the target in world space and the last bone's world rotation.
    void CacheConstraintTargetPosition();
    /// Solves towards the remembered world target and gives the last bone its world rotation back.
    void ApplyConstraintTargetPosition();

private:
    const IKCharacter* _character = nullptr;
    qv::Handle<qv::GameObject> _rootTransform, _firstBone, _middleBone, _lastBone;
    bool _reversePole = false;
    int _chainLength = 0;
    std::vector<float> _bonesLength;
    float _completeLength = 0;
    std::vector<qv::Handle<qv::GameObject>> _bones;
    std::vector<qv::Vec3> _startDirection;
    std::vector<qv::Quat> _startRotationBone;
    qv::Vec3 _cachedTargetPosition{0};
    qv::Quat _cachedLastBoneRotation{1, 0, 0, 0};
};

}  // namespace Zelmo
