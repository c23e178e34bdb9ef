#include "game/gameplay/finale/WallView.h"

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/utilities/MultiplierTextUtil.h"
#include "game/gameplay/finale/WallLabel.h"

#include <stdexcept>
#include <string>

namespace Game {

void WallView::SetParts(Parts parts) {
    for (size_t i : parts.burstBricks)
        if (i >= parts.bricks.size())
            throw std::out_of_range("WallView: burst brick " + std::to_string(i) + " is past the " + std::to_string(parts.bricks.size()) + " bricks");
    _parts = std::move(parts);
}

void WallView::SetMultiplier(float value) {
    _multiplier = value;
    if (_parts.label) _parts.label->SetText(MultiplierTextUtil::ToMultiplierString(value));
}

void WallView::CacheBricksPositions() {
    _cachedPositions.clear();
    for (auto* brick : _parts.bricks) _cachedPositions.push_back(Owner().InverseTransformPoint(brick->Owner().Position()));
}

void WallView::ResetView(qv::Quat arenaRotation) {
    for (size_t i = 0; i < _parts.bricks.size(); ++i) {
        auto* brick = _parts.bricks[i];
        auto& object = brick->Owner();
        if (i < _cachedPositions.size()) object.SetPosition(Owner().TransformPoint(_cachedPositions[i]));
        object.SetRotation(arenaRotation);
        brick->Stop();
    }
    SetPhysicsEnabled(false);
    Owner().SetActive(false);
    if (_parts.label) _parts.label->Owner().SetLocalScale(qv::Vec3(1));
}

void WallView::SetPhysicsEnabled(bool isEnabled) {
    for (auto* brick : _parts.bricks) {
        brick->SetKinematic(!isEnabled);
        brick->SetUseGravity(isEnabled);
    }
}

void WallView::SetMainColliderEnabled(bool isEnabled) {
    if (_parts.mainCollider) _parts.mainCollider->SetEnabled(isEnabled);
    for (auto* brick : _parts.bricks)
        if (auto* collider = brick->Owner().GetComponent<qv::Collider>()) collider->SetEnabled(!isEnabled);
}

bool WallView::IsSolid() const { return _parts.mainCollider && _parts.mainCollider->Enabled(); }

void WallView::SetPartPhysicsEnabled(qv::Vec3 normal, Zelmo::FloatRange range) {
    SetMainColliderEnabled(false);
    for (size_t i = 0; i < _parts.burstBricks.size(); ++i) {
        auto* brick = _parts.bricks[_parts.burstBricks[i]];
        brick->SetKinematic(false);
        brick->SetUseGravity(true);
        // A generator of its own per brick: reseeding the shared one would make every later draw repeat.
        qv::Random generator(i);
        brick->SetVelocity(normal * range.GetRandomValue(generator));
    }
}

qv::Routine WallView::HideMultiplier() {
    if (!_parts.label) co_return;
    qv::GameObject* label = &_parts.label->Owner();
    const qv::Vec3 from = label->LocalScale();
    co_await Zelmo::Tweener::TweenUnscaled(0.25f, Zelmo::Easing::BackIn, [label, from](float t) {
        label->SetLocalScale(from * (1 - t < 0 ? 0 : 1 - t));
    });
    label->SetLocalScale(qv::Vec3(0));
}

void WallView::OnTriggerEnter(qv::Collider& self, qv::Collider& other) {
    if (&self == _parts.trigger && other.Owner().Tag() == "Boss") Triggered.Invoke(this);
}

void WallView::OnCollisionEnter(qv::Collider& self, const qv::Collision& collision) {
    if (&self == _parts.mainCollider && collision.other && collision.other->Owner().Tag() == "Ragdoll") Collided.Invoke(this);
}

}  // namespace Game
