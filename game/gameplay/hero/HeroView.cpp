/*
 * Passes the hit flash, the upgrade burst and trigger contacts between the hero's scene parts and
 * the rest of the game. SetParts and SetCharacter store handles, and the effect methods look each
 * one up again at use, so a part that is gone is skipped.
 */
#include "game/gameplay/hero/HeroView.h"

#include "engine/render/MaterialProperties.h"
#include "engine/scene/GameObject.h"

namespace Game {

namespace {
// Particles of one upgrade burst at scale 1.
constexpr int kUpgradeBurst = 70;
}  // namespace

void HeroView::SetParts(qv::Rigidbody* body, qv::ParticleEmitter* upgradeFX) {
    _rigidbody = body;
    _upgradeFX = upgradeFX;
    // Copied once, before PlayUpgradeFX overwrites the emitter's own settings. Scaling from this
    // copy keeps bursts from compounding: two calls at scale 2 both give twice the authored size,
    // not four times.
    if (upgradeFX) _upgradeBase = upgradeFX->settings;
}

void HeroView::SetCharacter(const std::vector<qv::MeshRenderer*>& renderers, qv::Animator* animator) {
    _renderers.clear();
    for (qv::MeshRenderer* r : renderers) _renderers.emplace_back(r);
    _animationPlayer = animator;
    _hasCharacter = true;
}

void HeroView::SetImpactEffect(float value) {
    _impact = value;
    for (auto& handle : _renderers)
        if (qv::MeshRenderer* r = handle.Get()) r->Properties().SetFloat(qv::MaterialProperty::kDamage, value);
}

void HeroView::ResetView() {
    if (_hasCharacter) SetImpactEffect(0);
}

void HeroView::PlayUpgradeFX(float scale) {
    qv::ParticleEmitter* fx = _upgradeFX.Get();
    if (!fx) return;
    fx->Owner().SetLocalScale(qv::Vec3(scale));
    // Particle sizes are in metres, so the scale widens the cloud and its sparks alike.
    const qv::ParticleSettings& base = _upgradeBase;
    fx->settings.shapeSize = base.shapeSize * scale;
    fx->settings.startSize = base.startSize * scale;
    fx->settings.speed = base.speed * scale;
    // The count is cut to a whole number: scale 0.5 gives 35 particles, and zero or a negative
    // scale gives none.
    fx->Burst(static_cast<int>(kUpgradeBurst * (scale > 0 ? scale : 0)));
}

void HeroView::OnTriggerEnter(qv::Collider&, qv::Collider& other) { Triggered.Invoke(&other); }

}  // namespace Game
