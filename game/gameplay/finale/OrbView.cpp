/*
 * Owns the three effects of one orb and plays, stops and scales them. Initialize builds them and
 * records their original particle sizes in a BaseSizes component on each effect's object; SetScale
 * then computes from those records, and Clear uses the stored base scales to restore the orb for
 * its next use.
 */
#include "game/gameplay/finale/OrbView.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/settings/OrbsSettings.h"

#include <stdexcept>
#include <string>

namespace Game {
namespace {

/// The particle sizes an emitter was made with, kept so that scaling never compounds.
struct BaseSizes : qv::Component {
    // The shape keeps only its x size, so SetScale writes equal sides. A burst of 0 marks a
    // continuous effect.
    float start = 0, end = 0, shape = 0;
    int burst = 0;
};

BaseSizes& Sizes(qv::ParticleEmitter& effect) {
    auto* sizes = effect.Owner().GetComponent<BaseSizes>();
    // Sizes are captured on the first call only, so that call has to come before the settings are
    // scaled; Initialize makes it for each effect.
    if (!sizes) {
        sizes = &effect.Owner().AddComponent<BaseSizes>();
        sizes->start = effect.settings.startSize;
        sizes->end = effect.settings.endSize;
        sizes->shape = effect.settings.shapeSize.x;
        // A quarter of the capacity per burst: 200 particles give 50. Below 4 the integer division
        // gives 0, and Play uses 24 instead.
        sizes->burst = effect.settings.rate > 0 ? 0 : effect.settings.maxParticles / 4;
    }
    return *sizes;
}

}  // namespace

void OrbView::Initialize(const OrbData& data) {
    const std::string colour(qv::EnumName(data.Type()));
    // A set charge pointer doubles as the mark of an initialised orb.
    if (_parts.charge) throw std::invalid_argument("OrbView: already initialised (" + colour + ")");
    if (!data.ChargeTemplate || !data.SphereTemplate || !data.NovaTemplate)
        throw std::invalid_argument("OrbView: " + colour + " needs its charge, sphere and nova effects");
    qv::Scene& scene = Owner().GetScene();
    _parts = {&data.ChargeTemplate.Build(scene, &Owner()), &data.SphereTemplate.Build(scene, &Owner()),
              &data.NovaTemplate.Build(scene, &Owner())};
    for (auto* effect : {_parts.charge, _parts.sphere, _parts.nova}) Sizes(*effect);
    _chargeScale = Scale(*_parts.charge);
    _sphereScale = Scale(*_parts.sphere);
    _novaScale = Scale(*_parts.nova);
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
    // Multiplies the recorded size, not the current one: scaling to 2 and then to 3 gives three
    // times the original, not six.
    effect.settings.startSize = base.start * scale;
    effect.settings.endSize = base.end * scale;
    effect.settings.shapeSize = qv::Vec3(base.shape * scale);
}

float OrbView::Scale(const qv::ParticleEmitter& effect) { return effect.Owner().LocalScale().x; }

void OrbView::Clear() {
    // An orb that was never initialised is left as it is, not even hidden.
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
