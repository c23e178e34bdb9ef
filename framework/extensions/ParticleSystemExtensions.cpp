/*
 * Recolours an effect by running a small lambda over the settings of each emitter the shared
 * helper finds. The lambdas capture colour and gradient by reference, which holds because the
 * helper calls them before it returns.
 */
#include "framework/extensions/ParticleSystemExtensions.h"

namespace Zelmo::ParticleSystemExtensions {
namespace {

template <class F>
void ForEachEmitter(qv::GameObject& root, F&& f) {
    for (auto* emitter : root.GetComponentsInChildren<qv::ParticleEmitter>(true)) f(emitter->settings);
}

}  // namespace

void SetStartColor(qv::GameObject& particleSystem, qv::Vec4 color) {
    ForEachEmitter(particleSystem, [&](qv::ParticleSettings& s) { s.startColor = color; });
}

void SetStartColor(qv::GameObject& particleSystem, const ParticleGradient& gradient) {
    // A gradient without keys leaves the emitters unchanged; front() on an empty vector is
    // undefined.
    if (gradient.keys.empty()) return;
    SetStartColor(particleSystem, gradient.keys.front());
}

void SetColorOverLifetime(qv::GameObject& particleSystem, qv::Vec4 color) {
    ForEachEmitter(particleSystem, [&](qv::ParticleSettings& s) { s.startColor = s.endColor = color; });
}

void SetColorOverLifetime(qv::GameObject& particleSystem, const ParticleGradient& gradient) {
    if (gradient.keys.empty()) return;
    ForEachEmitter(particleSystem, [&](qv::ParticleSettings& s) {
        // With a single key, front and back are the same colour, as in the constant form.
        s.startColor = gradient.keys.front();
        s.endColor = gradient.keys.back();
    });
}

}  // namespace Zelmo::ParticleSystemExtensions
