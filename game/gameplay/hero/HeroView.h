#pragma once
// The hero's scene object: its kinematic body and trigger, the upgrade burst, and the parts of the
// character body it wears now (renderers and animator, handed over by the characters feature).
//
//     HeroView& hero = BuildHeroView(scene, nullptr);      // body, trigger tagged "Hero", upgrade effect
//     hero.Triggered.AddListener({this, &HeroController::OnTriggered});
//     hero.SetCharacter(body.Renderers(), body.Animator());
//     hero.SetImpactEffect(0.8f);                          // red hit flash on every renderer of the body
//
// Character bodies are created as children of the hero's object. The view holds them by weak handles, so
// a body that is destroyed simply stops receiving the flash.
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "framework/signals/Signal.h"

#include <vector>

namespace Game {

class HeroView : public qv::Component, public qv::ContactListener {
public:
    /// Tag of the hero's one collider; gates, arenas and pick-ups test it.
    static constexpr const char* kTag = "Hero";

    /// Every collider entering the hero's trigger, unfiltered.
    Zelmo::Signal<qv::Collider*> Triggered;

    /// The parts built by BuildHeroView (or a test).
    void SetParts(qv::Rigidbody* body, qv::ParticleEmitter* upgradeFX);
    qv::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    qv::Animator* AnimationPlayer() const { return _animationPlayer.Get(); }
    const std::vector<qv::Handle<qv::MeshRenderer>>& Renderers() const { return _renderers; }

    /// The body now worn: its renderers (the hit flash goes on each) and its animator.
    void SetCharacter(const std::vector<qv::MeshRenderer*>& renderers, qv::Animator* animator);
    bool HasCharacter() const { return _hasCharacter; }
    /// 0 to 1: the red hit flash on the body's renderers.
    void SetImpactEffect(float value);
    float ImpactEffect() const { return _impact; }
    /// The flash back to 0, when a body is worn.
    void ResetView();
    /// A burst around the hero; `scale` 1 is the authored size.
    void PlayUpgradeFX(float scale);

    void OnTriggerEnter(qv::Collider& self, qv::Collider& other) override;

private:
    qv::Handle<qv::Rigidbody> _rigidbody;
    qv::Handle<qv::ParticleEmitter> _upgradeFX;
    qv::ParticleSettings _upgradeBase;  // the authored burst, before any scale
    std::vector<qv::Handle<qv::MeshRenderer>> _renderers;
    qv::Handle<qv::Animator> _animationPlayer;
    bool _hasCharacter = false;
    float _impact = 0;
};

}  // namespace Game
