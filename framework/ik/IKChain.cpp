/*
 * Bends a run of bones so that the last one reaches a target, working on joint positions in root
 * space and writing back only rotations. The constructor records the rest directions, rotations
 * and lengths that later solves measure against, so the bones must stand in the rest pose when it
 * runs. ResolveIK places the joints, swings them towards the pole, rotates the bones and then
 * re-reads the pivots. The cache and restore pairs carry a target across a change to the bones
 * above.
 */
#include "framework/ik/IKChain.h"

#include "engine/core/Log.h"
#include "framework/ik/IKCharacter.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Zelmo {
namespace {

using qv::Quat;
using qv::Vec3;

Vec3 UnitOrZero(Vec3 v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

// glm::rotation needs unit vectors, so a direction too short to normalize gives no turn instead of
// NaN.
Quat FromTo(Vec3 from, Vec3 to) {
    Vec3 a = UnitOrZero(from), b = UnitOrZero(to);
    if (a == Vec3(0) || b == Vec3(0)) return qv::IdentityQuat();
    return glm::rotation(a, b);
}

Vec3 ProjectOnPlane(Vec3 point, Vec3 planePoint, Vec3 normal) {
    return point - normal * glm::dot(point - planePoint, normal);
}

// Positive by the right-hand rule about the axis. The clamp stops a cosine that rounding pushed
// past 1 from turning acos into NaN.
float SignedAngleDegrees(Vec3 a, Vec3 b, Vec3 axis) {
    float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0;
    float angle = std::acos(std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f)) * qv::kRadToDeg;
    return glm::dot(axis, glm::cross(a, b)) < 0 ? -angle : angle;
}

}  // namespace

IKChain::IKChain(const IKCharacter* character, qv::GameObject* rootTransform, qv::GameObject* firstBone,
                 qv::GameObject* lastBone, bool reversePole)
    : _character(character),
      _rootTransform(rootTransform),
      _firstBone(firstBone),
      _lastBone(lastBone),
      _reversePole(reversePole) {
    if (!IsValid()) return;
    // Up from the last bone, at most ten transforms, until the first bone.
    std::vector<qv::GameObject*> walk;
    qv::GameObject* current = lastBone;
    bool metFirst = current == firstBone;
    for (int step = 0; step < MaxChainLenght && current; ++step) {
        walk.push_back(current);
        if (current == firstBone) break;
        qv::GameObject* parent = current->Parent();
        if (parent == firstBone) {
            walk.push_back(firstBone);
            metFirst = true;
            break;
        }
        current = parent;
    }
    if (!metFirst && walk.size() < static_cast<size_t>(MaxChainLenght))
        qv::Log::Error("[IKChain] {} is not above {}: the chain stops at the top of the hierarchy", firstBone->Name(),
                       lastBone->Name());
    std::reverse(walk.begin(), walk.end());
    for (auto* bone : walk) _bones.emplace_back(bone);
    int count = static_cast<int>(_bones.size());
    _chainLength = count - 1;
    _middleBone = _bones[static_cast<size_t>((count - 1) / 2)];

    // The loop below takes the last bone's direction from TargetPosition, so the target must be
    // set first.
    ResetTargetPosition();
    ResetPolePosition();

    _bonesLength.assign(static_cast<size_t>(std::max(_chainLength, 0)), 0.0f);
    _startDirection.assign(static_cast<size_t>(count), Vec3(0));
    _startRotationBone.assign(static_cast<size_t>(count), qv::IdentityQuat());
    _completeLength = 0;
    for (int i = count - 1; i >= 0; --i) {
        auto index = static_cast<size_t>(i);
        qv::GameObject& bone = *_bones[index];
        _startRotationBone[index] = GetRotationRootSpace(bone.Rotation());
        if (i == count - 1) {
            _startDirection[index] = TargetPosition - GetPositionRootSpace(bone.Position());
        } else {
            _startDirection[index] = GetPositionRootSpace(_bones[index + 1]->Position()) - GetPositionRootSpace(bone.Position());
            _bonesLength[index] = glm::length(_startDirection[index]);
            _completeLength += _bonesLength[index];
        }
    }
}

std::vector<qv::GameObject*> IKChain::Bones() const {
    std::vector<qv::GameObject*> out;
    for (const auto& b : _bones)
        if (b) out.push_back(b.Get());
    return out;
}

Vec3 IKChain::GetPositionRootSpace(Vec3 p) const {
    return glm::inverse(_rootTransform->Rotation()) * (p - _rootTransform->Position());
}

void IKChain::SetPositionRootSpace(qv::GameObject& bone, Vec3 p) const {
    bone.SetPosition(_rootTransform->Rotation() * p + _rootTransform->Position());
}

// Gives the inverse of the rotation relative to the root, so SetRotationRootSpace does not undo it
// directly; ResolveIK inverts the stored value to get the rest rotation back.
Quat IKChain::GetRotationRootSpace(Quat q) const { return glm::inverse(q) * _rootTransform->Rotation(); }

void IKChain::SetRotationRootSpace(qv::GameObject& bone, Quat q) const { bone.SetRotation(_rootTransform->Rotation() * q); }

void IKChain::ResetTargetPosition() {
    if (!IsValid()) return;
    TargetPosition = _rootTransform->InverseTransformPoint(_lastBone->Position());
}

// The pole lies on the side to which the middle bone bends off the first-to-last line. With first
// (0,0,0), middle (3,4,0) and last (6,0,0), d is 5, the bend direction is (0,1,0) and the pole is
// (3,9,0).
void IKChain::ResetPolePosition() {
    if (!IsValid() || !_middleBone) return;
    Vec3 f = _firstBone->Position(), m = _middleBone->Position(), l = _lastBone->Position();
    float d = glm::length(m - f);
    Vec3 axis = glm::length(l - f) > 1e-5f ? glm::normalize(l - f) : Vec3(0);
    Vec3 toMiddle = m - f;
    float axisSquared = glm::dot(axis, axis);
    Vec3 along = axisSquared < FLT_MIN ? Vec3(0) : axis * (glm::dot(toMiddle, axis) / axisSquared);
    Vec3 p = UnitOrZero(toMiddle - along);
    Vec3 pole;
    // A straight chain shows no bend side, so the middle bone's local z axis supplies one and
    // _reversePole flips it.
    if (glm::dot(p, p) < 1e-10f) pole = _middleBone->TransformPoint({0, 0, _reversePole ? d : -d});
    else pole = m + p * d;
    PolePosition = _rootTransform->InverseTransformPoint(pole);
}

void IKChain::ResolveIK(ResolveMode mode) {
    if (!IsValid() || !_character) return;
    for (const auto& b : _bones)
        if (!b) return;
    int count = _chainLength + 1;
    std::vector<Vec3> P(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) P[static_cast<size_t>(i)] = GetPositionRootSpace(_bones[static_cast<size_t>(i)]->Position());
    Vec3 t = TargetPosition;
    int iterations = _character->Iterations();
    float delta = _character->Delta();
    float snapBack = _character->SnapBackStrength();
    auto at = [&](int i) -> Vec3& { return P[static_cast<size_t>(i)]; };
    auto length = [&](int i) { return _bonesLength[static_cast<size_t>(i)]; };

    Vec3 toTarget = t - at(0);
    if (glm::dot(toTarget, toTarget) >= _completeLength * _completeLength) {
        // Out of reach: lay the chain straight towards the target.
        Vec3 u = UnitOrZero(toTarget);
        for (int i = 1; i < count; ++i) at(i) = at(i - 1) + u * length(i - 1);
    } else {
        float s = std::clamp(snapBack, 0.0f, 1.0f);
        // Strength 0 keeps the current joints, 1 restores the rest shape. Going down from the
        // root, each joint builds on a parent already blended.
        for (int i = 0; i < count - 1; ++i)
            at(i + 1) = at(i + 1) + (at(i) + _startDirection[static_cast<size_t>(i)] - at(i + 1)) * s;
        for (int iteration = 0; iteration < iterations; ++iteration) {
            // The backward pass starts at the target and the forward pass at the unmoved first
            // joint. Ending with the forward pass leaves the segment lengths right and the
            // remaining error at the last joint.
            at(count - 1) = t;
            for (int i = count - 2; i >= 1; --i) at(i) = at(i + 1) + UnitOrZero(at(i) - at(i + 1)) * length(i);
            for (int i = 1; i < count; ++i) at(i) = at(i - 1) + UnitOrZero(at(i) - at(i - 1)) * length(i - 1);
            Vec3 miss = at(count - 1) - t;
            if (glm::dot(miss, miss) < delta * delta) break;
        }
    }

    if (count >= 3) {
        // Each inner joint turns about the line through its neighbours, which keeps both segment
        // lengths. With neighbours (0,0,0) and (2,0,0), joint (1,1,0) and pole (1,0,5), the angle
        // is +90 and the joint lands on (1,0,1).
        for (int i = 1; i < count - 1; ++i) {
            Vec3 normal = UnitOrZero(at(i + 1) - at(i - 1));
            Vec3 a = ProjectOnPlane(at(i), at(i - 1), normal) - at(i - 1);
            Vec3 b = ProjectOnPlane(PolePosition, at(i - 1), normal) - at(i - 1);
            float angle = SignedAngleDegrees(a, b, normal);
            Quat turn = glm::dot(normal, normal) > 0 ? glm::angleAxis(angle * qv::kDegToRad, normal) : qv::IdentityQuat();
            at(i) = turn * (at(i) - at(i - 1)) + at(i - 1);
        }
    }

    // Goes from the first bone down, since turning a parent carries its children. Each rotation is
    // built from the rest rotation, not the current one, so repeated solves do not accumulate
    // twist.
    for (int i = 0; i < count - 1; ++i) {
        auto index = static_cast<size_t>(i);
        SetRotationRootSpace(*_bones[index],
                             FromTo(_startDirection[index], at(i + 1) - at(i)) * glm::inverse(_startRotationBone[index]));
    }

    ResetPolePosition();
    // An ordinary solve moves the target to where the last bone really ended, so an unreachable
    // one does not linger. A constraint solve keeps the requested target for when it is in reach
    // again.
    if (mode != ResolveMode::Constraint) ResetTargetPosition();
}

// The constraint pair uses the same _cachedTargetPosition but stores a world point in it, so
// finish one cache and restore pair before starting the other.
void IKChain::CacheTargetPosition() {
    if (!IsValid()) return;
    _cachedTargetPosition = _lastBone->InverseTransformPoint(_rootTransform->TransformPoint(TargetPosition));
}

void IKChain::RestoreTargetPosition() {
    if (!IsValid()) return;
    TargetPosition = _rootTransform->InverseTransformPoint(_lastBone->TransformPoint(_cachedTargetPosition));
}

void IKChain::CacheConstraintTargetPosition() {
    if (!IsValid()) return;
    _cachedTargetPosition = _rootTransform->TransformPoint(TargetPosition);
    _cachedLastBoneRotation = _lastBone->Rotation();
}

void IKChain::ApplyConstraintTargetPosition() {
    if (!IsValid()) return;
    TargetPosition = _rootTransform->InverseTransformPoint(_cachedTargetPosition);
    ResolveIK(ResolveMode::Constraint);
    // The solve turned the bones above, which carried the last bone round with them, so its
    // rotation is restored afterwards.
    _lastBone->SetRotation(_cachedLastBoneRotation);
}

}  // namespace Zelmo
