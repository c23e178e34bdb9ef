#include "game/gameplay/finale/OrbView.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Game {
namespace {

/// The particle sizes an emitter was made with, kept so that scaling never compounds.
struct BaseSizes : qv::Component {
    float start = 0, end = 0, shape = 0;
    int burst = 0;
};

BaseSizes& Sizes(qv::ParticleEmitter& effect) {
    auto* sizes = effect.Owner().GetComponent<BaseSizes>();
    if (!sizes) {
        sizes = &effect.Owner().AddComponent<BaseSizes>();
        sizes->start = effect.settings.startSize;
        sizes->end = effect.settings.endSize;
        sizes->shape = effect.settings.shapeSize.x;
        sizes->burst = effect.settings.rate > 0 ? 0 : effect.settings.maxParticles / 4;
    }
    return *sizes;
}

}  // namespace

void OrbView::Initialize(Parts parts) {
    if (!parts.charge || !parts.sphere || !parts.nova) throw std::invalid_argument("OrbView: every effect (charge, sphere, nova) is needed");
    _parts = parts;
    for (auto* effect : {parts.charge, parts.sphere, parts.nova}) Sizes(*effect);
    _chargeScale = Scale(*parts.charge);
    _sphereScale = Scale(*parts.sphere);
    _novaScale = Scale(*parts.nova);
    Owner().SetActive(false);
}

void OrbView::Play(qv::ParticleEmitter& effect) {
    effect.Owner().SetActive(true);
    if (effect.settings.rate > 0) effect.SetEmitting(true);
    else effect.Burst(Sizes(effect).burst > 0 ? Sizes(effect).burst : 24);
}

void OrbView::Stop(qv::ParticleEmitter& effect) {
    effect.SetEmitting(false);
    effect.Clear();
}

void OrbView::SetScale(qv::ParticleEmitter& effect, float scale) {
    const BaseSizes& base = Sizes(effect);
    effect.Owner().SetLocalScale(qv::Vec3(scale));
    effect.settings.startSize = base.start * scale;
    effect.settings.endSize = base.end * scale;
    effect.settings.shapeSize = qv::Vec3(base.shape * scale);
}

float OrbView::Scale(const qv::ParticleEmitter& effect) { return effect.Owner().LocalScale().x; }

void OrbView::Clear() {
    if (!_parts.charge) return;
    Stop(*_parts.charge);
    Stop(*_parts.sphere);
    Stop(*_parts.nova);
    SetScale(*_parts.charge, _chargeScale);
    SetScale(*_parts.sphere, _sphereScale);
    SetScale(*_parts.nova, _novaScale);
    Owner().SetActive(false);
}

}  // namespace Game
