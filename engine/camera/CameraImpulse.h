#pragma once
// Camera shake that is the same on every run: impulse sources start shakes, listeners add them up.
//
//     auto& kick = boss.AddComponent<qv::CameraImpulseSource>();
//     kick.strength = 0.4f; kick.duration = 0.5f; kick.frequency = 18;
//     kick.Generate();                                    // from the boss's position, now
//     camera.Owner().AddComponent<qv::CameraImpulseListener>();  // the CameraBrain adds its offset
//
// A shake is a sum of sines whose phases come from the source's seed and the impulse's number, so the same
// impulses at the same times give the same offsets. Its amplitude rises linearly to full over the attack, then
// decays linearly to 0 over the rest of the duration,
// and it weakens with the listener's distance from where it started (full within `radius`, none beyond twice).
// Impulses are kept per world, and timed by its scaled clock.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace qv {

class World;

class CameraImpulseSource : public Component {
public:
    /// Metres of the largest offset at full strength. Above ~1 the picture jumps rather than shakes.
    float strength = 0.3f;
    /// Seconds until the shake has died out, the attack included.
    float duration = 0.4f;
    /// Seconds the shake takes to build to full strength, at its start. 0 hits at once; longer than about
    /// 0.1 s a shake meant for a blow reads as a rumble.
    float attack = 0;
    /// Hertz of the shake's main wobble. Below ~4 it sways, above ~30 it buzzes.
    float frequency = 15;
    /// Metres around the source where the shake is felt in full.
    float radius = 30;
    /// Makes two sources at the same moment shake differently.
    uint32_t seed = 1;

    /// Starts a shake at this object's position, scaled by `scale`.
    void Generate(float scale = 1);
};

class CameraImpulseListener : public Component {
public:
    /// Multiplies every shake this listener feels.
    float gain = 1;
    /// The summed offset of the live shakes at this object's position, in world metres.
    Vec3 Offset() const;
};

/// Shakes live in `world` (for tests and diagnostics); finished ones are dropped as time passes.
size_t LiveImpulseCount(const World& world);

}  // namespace qv
