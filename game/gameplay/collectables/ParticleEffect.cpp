/*
 * Drives the emitters on and below one object, searched for again on each call, so emitters added
 * later are included. Without an object only the playing flag changes.
 */
#include "game/gameplay/collectables/ParticleEffect.h"

#include "engine/particles/ParticleEmitter.h"
#include "framework/extensions/ParticleSystemExtensions.h"

namespace Game {

void ParticleEffect::Play() {
    _playing = true;
    qv::GameObject* root = _root.Get();
    if (!root) return;
    for (qv::ParticleEmitter* emitter : root->GetComponentsInChildren<qv::ParticleEmitter>(true)) {
        // The burst and the continuous flow are independent: an emitter with rate 0 gives its
        // burst and is not switched on.
        if (_burst > 0) emitter->Burst(_burst);
        if (emitter->settings.rate > 0) emitter->SetEmitting(true);
    }
}

void ParticleEffect::Stop() {
    _playing = false;
    qv::GameObject* root = _root.Get();
    if (!root) return;
    for (qv::ParticleEmitter* emitter : root->GetComponentsInChildren<qv::ParticleEmitter>(true)) emitter->SetEmitting(false);
}

void ParticleEffect::SetStartColor(qv::Vec4 color) {
    if (qv::GameObject* root = _root.Get()) Zelmo::ParticleSystemExtensions::SetStartColor(*root, color);
}

}  // namespace Game
