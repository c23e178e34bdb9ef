#pragma once
// Starts a particle effect `delay` seconds into a play, once per play (also when rewound to the end).
// Starting a play stops the effect and clears what it emitted. The effect is every emitter on the target
// object and below it: each is cleared, emits continuously when it has a rate, and bursts `burst` particles.
// GroupDelay is ignored.
#include "engine/particles/ParticleEmitter.h"
#include "framework/animation/Tween.h"

namespace Zelmo {

class TweenParticlesStart : public Tween {
public:
    void SetTarget(qv::GameObject& effect) { _particleSystem = &effect; }
    void SetDelay(float seconds) { _delay = seconds; }
    /// Particles each emitter bursts when the effect starts; 0 for continuous emitters.
    void SetBurst(int count) { _burst = count < 0 ? 0 : count; }
    bool IsPlayed() const { return _isPlayed; }

    void OnStartPlaying() override;
    void UpdateTime(float time) override;
    float GetDuration() override { return _delay; }
    qv::GameObject* GetSceneObject() override { return _particleSystem.Get(); }

private:
    float _delay = 0;
    int _burst = 0;
    qv::Handle<qv::GameObject> _particleSystem;
    bool _isPlayed = false;
};

}  // namespace Zelmo
