#pragma once
// Billboard particles: bursts and continuous emission, simulated in the world tick by the ParticleSystem
// and drawn by the renderer from their state alone.
//
//     qv::ParticleSystem particles(world);                        // once, beside the world
//     auto& fx = gem.AddComponent<qv::ParticleEmitter>(qv::ParticleEmitter::Sparkles());
//     fx.Burst(24);                                               // now, at the gem
//     fx.SetEmitting(true);                                       // and `rate` a second from now on
//
// Random draws come from the world's shared generator in tick order, so the same seed gives the same
// particles. Particles live in world space: moving the emitter leaves the ones already out behind.
// Disabling the emitter hides its particles and stops it; destroying it frees them.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace qv {

enum class ParticleLook {
    Glow,   // soft round dot, added to the colour behind it
    Star,   // four-pointed sparkle, added
    Paper,  // flat coloured card that flips as it tumbles, opaque
};

enum class ParticleShape {
    Point,   // all from the emitter's position
    Sphere,  // anywhere inside `shapeSize.x` metres of it
    Box,     // inside a box of half extents `shapeSize` in the emitter's axes
};

/// One kind of particle. Units are metres and seconds; jitters are fractions (0.2 = +-20%).
struct ParticleSettings {
    ParticleLook look = ParticleLook::Glow;
    ParticleShape shape = ParticleShape::Point;
    Vec3 shapeSize{0.5f};
    /// Particles a second while emitting. 0: bursts only.
    float rate = 0;
    float lifetime = 1;
    float lifetimeJitter = 0.2f;
    /// Start speed along `direction` (emitter axes), spread within `spreadDegrees` of it; 180 is every way.
    float speed = 2;
    float speedJitter = 0.3f;
    Vec3 direction{0, 1, 0};
    float spreadDegrees = 180;
    /// Metres a second squared, world axes.
    Vec3 gravity{0, 0, 0};
    /// Fraction of speed lost a second; above ~5 particles stop almost at once.
    float drag = 0.5f;
    /// Billboard edge length in metres at birth and at death.
    float startSize = 0.25f;
    float endSize = 0;
    /// Colour at birth (times a palette pick, when a palette is given) and at death; alpha fades with it.
    Vec4 startColor{1, 1, 1, 1};
    Vec4 endColor{1, 1, 1, 0};
    /// 0 to 1: the last fraction of life over which alpha goes from startColor's to endColor's; before it,
    /// alpha stays at startColor's. 1 fades over the whole life; near 0 particles blink out.
    float fadeOut = 1;
    /// Each particle takes one of these at birth; empty: white.
    std::vector<Vec4> palette;
    /// Degrees a second of spin (Paper tumbles, Star twists), random sign.
    float spin = 0;
    /// A live-particle cap; emission past it is dropped. Thousands cost fill on phones.
    int maxParticles = 400;
    /// When a particle dies, this many new ones burst from where it was (fireworks' shells), in its colour.
    int burstOnDeath = 0;
    float burstSpeed = 6;
    float burstLifetime = 1.2f;
};

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Vec4 tint{1};  // the palette pick
    float age = 0;
    float lifetime = 1;
    float rotation = 0;  // degrees
    float spin = 0;      // degrees a second
    float sizeScale = 1;
    bool child = false;  // born of a death burst: does not burst again
};

class ParticleEmitter : public Component {
public:
    ParticleEmitter() = default;
    explicit ParticleEmitter(ParticleSettings settings) : settings(std::move(settings)) {}
    ~ParticleEmitter() override;

    ParticleSettings settings;

    /// Emits `count` particles now (on the next step of the system, in order with other emitters).
    void Burst(int count);
    void SetEmitting(bool on) { _emitting = on; }
    bool IsEmitting() const { return _emitting; }
    /// Removes every particle and pending burst.
    void Clear();
    const std::vector<Particle>& Particles() const { return _particles; }

    /// A particle's colour and edge length now, from its age.
    Vec4 ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    /// Presets: golden twinkles (pick-ups), paper confetti falling in game colours (wins),
    /// rockets that burst into coloured sparks (big wins).
    static ParticleSettings Sparkles();
    static ParticleSettings Confetti();
    static ParticleSettings Fireworks();

    static const std::vector<ParticleEmitter*>& Live();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSystem;
    void Step(float seconds);
    void Spawn(int count);
    void SpawnAt(Vec3 position, Vec4 tint, int count);

    std::vector<Particle> _particles;
    float _owed = 0;  // fractional particles of continuous emission
    int _pendingBurst = 0;
    bool _emitting = false;
    int _liveIndex = -1;
};

}  // namespace qv
