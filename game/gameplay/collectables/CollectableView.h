#pragma once
// A pick-up on the track (egg, gem, energy, key, upgrader, downgrader, heal sphere) or a thrown item: a
// passive view that reports touches and offers the few visual operations its controllers animate.
//
//     auto& gem = GemTemplate.Build(scene, gemsLayer);
//     gem.Triggered.AddListener({this, &CollectablesController::OnTriggered});
//     gem.SetLocalScale(0.5f);           // the visible part shrinks; the object keeps its pose
//     gem.ResetView();                   // full size, at rest, collectable again, active
//
// The view sits on the object that carries the pick-up trigger; its visible part is a child (the local
// transform) that hovers, turns and shrinks. Touches by objects tagged "Hero" or "Monster" raise Triggered
// with the view, once for every entry while the trigger is enabled: the controllers disable it on the first.
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/signals/Signal.h"
#include "game/gameplay/collectables/ParticleEffect.h"

namespace Game {

class CollectableView : public qv::Component, public qv::ContactListener {
public:
    /// The hero or a squad monster touched the item.
    Zelmo::Signal<CollectableView*> Triggered;

    /// Wiring, done once by the template's builder.
    void SetParts(qv::GameObject* localTransform, ParticleEffect collectFX, qv::Collider* collider);

    /// The visible part; the view's own object when the template has none.
    qv::GameObject& LocalTransform() const;
    qv::Collider* GetCollider() const { return _collider.Get(); }

    /// Inner scale 1 and local height 0, trigger enabled, object active.
    void ResetView();
    void DisableCollider();
    void PlayCollectFX();
    /// Uniform scale of the visible part: the update action of the shrink tweens.
    void SetLocalScale(float value);

protected:
    CollectableView() = default;
    void OnCreate() override;
    void OnTriggerEnter(qv::Collider& self, qv::Collider& other) override;

private:
    qv::Handle<qv::GameObject> _localTransform;
    ParticleEffect _collectFX;
    qv::Handle<qv::Collider> _collider;
};

/// A collectable that the hero throws into gates; a trail follows it while it flies.
class ThrowableView : public CollectableView {
public:
    /// `trail`: a trail whose authored time is its length in seconds; may be null.
    void SetTrail(qv::TrailRenderer* trail);
    /// The trail grows again, to its authored length.
    void PlayTrail();
    /// The drawn trail vanishes at once, then emission stops.
    void StopTrail();

protected:
    ThrowableView() = default;
    void Start() override;

private:
    qv::Handle<qv::TrailRenderer> _trailRenderer;
    /// Seconds; read from the trail when the view starts.
    float _trailTime = 0;
};

}  // namespace Game
