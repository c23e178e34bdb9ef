/*
 * Each play arms a one-shot: OnStartPlaying silences the emitters and lowers _isPlayed, and the
 * first update at or past the delay raises it and launches them.
 */
#include "framework/animation/TweenParticlesStart.h"

namespace Zelmo {

void TweenParticlesStart::OnStartPlaying() {
    _isPlayed = false;
    if (!_particleSystem) return;
    for (auto* emitter : _particleSystem->GetComponentsInChildren<qv::ParticleEmitter>(true)) {
        emitter->SetEmitting(false);
        emitter->Clear();
    }
}

void TweenParticlesStart::UpdateTime(float time) {
    // A delay of 0 gives 1 even at time 0, avoiding the division.
    float p = time < _delay ? time / _delay : 1;
    if (p != 1 || _isPlayed) return;
    _isPlayed = true;
    if (!_particleSystem) return;
    for (auto* emitter : _particleSystem->GetComponentsInChildren<qv::ParticleEmitter>(true)) {
        emitter->Clear();
        emitter->SetEmitting(emitter->settings.rate > 0);
        if (_burst > 0) emitter->Burst(_burst);
    }
}

}  // namespace Zelmo
