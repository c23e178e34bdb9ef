/*
 * Turns trigger entries into the Triggered signal and carries out the visual operations on a
 * pick-up's visible part, trigger and effect. The scene parts arrive through SetParts and are held
 * as handles, so each use fetches them again and handles a null one. A throwable also remembers
 * its trail's length, because stopping the trail writes zero into the trail itself.
 */
#include "game/gameplay/collectables/CollectableView.h"

#include "engine/particles/ParticleEmitter.h"
#include "game/foundation/utilities/SceneObjectNameExtensions.h"

namespace Game {

void CollectableView::SetParts(qv::GameObject* localTransform, ParticleEffect collectFX, qv::Collider* collider) {
    _localTransform = localTransform;
    _collectFX = collectFX;
    _collider = collider;
}

qv::GameObject& CollectableView::LocalTransform() const {
    qv::GameObject* inner = _localTransform.Get();
    return inner ? *inner : Owner();
}

void CollectableView::OnCreate() { SceneObjectNameExtensions::FixName(Owner()); }

void CollectableView::OnTriggerEnter(qv::Collider& self, qv::Collider& other) {
    // Other colliders on the same object are ignored. Without a wired collider Get() is null, so
    // no contact passes.
    if (&self != _collider.Get()) return;
    const std::string& tag = other.Owner().Tag();
    if (tag == "Hero" || tag == "Monster") Triggered.Invoke(this);
}

void CollectableView::ResetView() {
    qv::GameObject& inner = LocalTransform();
    inner.SetLocalScale(qv::Vec3(1));
    const qv::Vec3 p = inner.LocalPosition();
    inner.SetLocalPosition({p.x, 0, p.z});
    if (qv::Collider* collider = _collider.Get()) collider->SetEnabled(true);
    Owner().SetActive(true);
}

void CollectableView::DisableCollider() {
    if (qv::Collider* collider = _collider.Get()) collider->SetEnabled(false);
}

void CollectableView::PlayCollectFX() { _collectFX.Play(); }

void CollectableView::SetLocalScale(float value) { LocalTransform().SetLocalScale(qv::Vec3(value)); }

// The length is read at once, so PlayTrail has it even before Start runs. A null trail makes
// PlayTrail and StopTrail do nothing.
void ThrowableView::SetTrail(qv::TrailRenderer* trail) {
    _trailRenderer = trail;
    if (trail) _trailTime = trail->Time();
}

void ThrowableView::Start() {
    if (qv::TrailRenderer* trail = _trailRenderer.Get()) _trailTime = trail->Time();
}

void ThrowableView::PlayTrail() {
    qv::TrailRenderer* trail = _trailRenderer.Get();
    if (!trail) return;
    trail->SetEmitting(true);
    trail->SetTime(_trailTime);
}

void ThrowableView::StopTrail() {
    qv::TrailRenderer* trail = _trailRenderer.Get();
    if (!trail) return;
    trail->SetTime(0);  // clears what was drawn
    trail->SetEmitting(false);
}

}  // namespace Game
