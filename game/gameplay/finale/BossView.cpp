/*
 * Carries out the boss's movement, animation, tints and ragdoll switch on the parts given to
 * SetParts. _isRagdollEnabled decides who owns the pose: while it is false, clips play and the
 * chest is read from the animator; while it is true, clips are ignored and velocity goes to the
 * ragdoll's bodies. Missing parts are tolerated by null checks, so the root can be moved without a
 * model.
 */
#include "game/gameplay/finale/BossView.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

// Both checks run before the assignment, so a throw leaves the earlier parts in place.
void BossView::SetParts(Parts parts) {
    if (parts.ragdoll && parts.ragdollJoints.size() < 2)
        throw std::invalid_argument("BossView: the ragdoll needs at least two bones to take the falling velocity");
    if (parts.ragdoll && parts.chestJoint.empty()) throw std::invalid_argument("BossView: the ragdoll names no chest joint");
    _parts = std::move(parts);
    // Tints set before the parts arrived are applied now. The parameter is taken by value, so the
    // member is copied before it is assigned to again.
    SetMaterials(_materials);
}

void BossView::Play(const std::string& clip, float fade) {
    if (_parts.animator && !_isRagdollEnabled) _parts.animator->Play(clip, fade);
}

qv::Routine BossView::PlayToEnd(std::string clip, float fade) {
    // Without something to play the routine still waits one tick, so a caller that repeats it in a
    // loop cannot spin within a single frame.
    if (_parts.animator && !_isRagdollEnabled) co_await _parts.animator->PlayToEnd(clip, fade);
    else co_await qv::NextTick();
}

qv::Vec3 BossView::Position() const { return Owner().Position(); }
void BossView::SetPosition(qv::Vec3 position) { Owner().SetPosition(position); }
void BossView::MovePosition(qv::Vec3 offset) { Owner().SetPosition(Owner().Position() + offset); }
void BossView::SetRotation(float degrees) { Owner().SetEulerAngles({0, degrees, 0}); }

void BossView::SetRagdollEnabled(bool isEnabled) {
    if (_parts.animator) _parts.animator->SetEnabled(!isEnabled);
    if (_parts.collider) _parts.collider->SetEnabled(!isEnabled);
    if (_parts.ragdoll) {
        // A repeated enable does not activate the ragdoll again, so a fall in progress keeps its
        // bodies.
        if (isEnabled && !_parts.ragdoll->IsActive()) {
            _parts.ragdoll->Activate();
            for (const auto& joint : _parts.ragdollJoints)
                if (auto* bone = _parts.ragdoll->BoneObject(joint)) bone->SetTag("Ragdoll");
        } else if (!isEnabled) {
            _parts.ragdoll->Deactivate();
        }
    }
    // Body() and ChestBody() return null until this is set, so SetVelocity has an effect only
    // after this call has finished.
    _isRagdollEnabled = isEnabled;
}

qv::Rigidbody* BossView::Body(size_t bone) const {
    if (!_parts.ragdoll || !_isRagdollEnabled || bone >= _parts.ragdollJoints.size()) return nullptr;
    auto* object = _parts.ragdoll->BoneObject(_parts.ragdollJoints[bone]);
    return object ? object->GetComponent<qv::Rigidbody>() : nullptr;
}

void BossView::SetVelocity(qv::Vec3 velocity) {
    // Indices 0 and 1 are the chest and the hips in the list made by BuildBossView.
    for (size_t bone = 0; bone < 2; ++bone)
        if (auto* body = Body(bone)) body->SetVelocity(velocity);
}

qv::Rigidbody* BossView::ChestBody() const {
    if (!_parts.ragdoll || !_isRagdollEnabled) return nullptr;
    auto* chest = _parts.ragdoll->BoneObject(_parts.chestJoint);
    return chest ? chest->GetComponent<qv::Rigidbody>() : nullptr;
}

void BossView::CacheRagdollPositions() {
    _ragdollPositions.clear();
    _ragdollRotations.clear();
    if (!_parts.animator || !_parts.ragdoll) return;
    for (const std::string& joint : _parts.ragdollJoints) {
        const int index = _parts.animator->FindJoint(joint);
        // A joint the animator does not know is recorded as identity instead of being skipped,
        // which keeps both lists aligned with ragdollJoints.
        const qv::Mat4 pose = index >= 0 ? _parts.animator->JointModelMatrix(index) : qv::Mat4(1);
        _ragdollPositions.push_back(qv::Vec3(pose[3]));
        _ragdollRotations.push_back(glm::normalize(glm::quat_cast(qv::Mat3(pose))));
    }
}

qv::Vec3 BossView::ChestPosition() const {
    if (auto* chest = ChestBody()) return chest->Owner().Position();
    // FindJoint is asked first, so an unknown chest name falls through to the root's position.
    if (_parts.animator && !_parts.chestJoint.empty() && _parts.animator->FindJoint(_parts.chestJoint) >= 0)
        return qv::Vec3(_parts.animator->JointWorldMatrix(_parts.chestJoint)[3]);
    return Owner().Position();
}

void BossView::SetFlightPose(float metres, float degrees) {
    _lift = metres;
    if (!_parts.model) return;
    _parts.model->SetLocalPosition({0, metres, 0});
    // The lean is negated: the flight's 55 degrees become -55 about the model's x axis.
    // SetFlightPose(0, 0) stands the model upright again.
    _parts.model->SetLocalEulerAngles({-degrees, 0, 0});
}

void BossView::SetMaterials(std::vector<qv::Vec4> linearTints) {
    // Returning here also protects the size() - 1 below, which would wrap around on an empty list.
    // With two tints and four renderers the indices used are 0, 1, 1, 1.
    if (linearTints.empty()) return;
    _materials = std::move(linearTints);
    for (size_t i = 0; i < _parts.renderers.size(); ++i)
        _parts.renderers[i]->Properties().SetColor("_Color", _materials[std::min(i, _materials.size() - 1)]);
}

}  // namespace Game
