#pragma once
// Recolour a particle effect: every emitter on the object and below it.
//
//     Zelmo::ParticleSystemExtensions::SetStartColor(confetti, teamColor);
//
// A gradient sets the colour at birth to its first key and the colour at death to its last; the engine's
// particles blend linearly between the two over their life.
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace Zelmo {

/// Colour keys spread evenly over 0..1 of a particle's life.
struct ParticleGradient {
    std::vector<qv::Vec4> keys;
};

namespace ParticleSystemExtensions {

/// The colour each particle is born with.
void SetStartColor(qv::GameObject& particleSystem, qv::Vec4 color);
void SetStartColor(qv::GameObject& particleSystem, const ParticleGradient& gradient);
/// The colour over a particle's life: constant, or from the gradient's first key to its last.
void SetColorOverLifetime(qv::GameObject& particleSystem, qv::Vec4 color);
void SetColorOverLifetime(qv::GameObject& particleSystem, const ParticleGradient& gradient);

}  // namespace ParticleSystemExtensions
}  // namespace Zelmo
