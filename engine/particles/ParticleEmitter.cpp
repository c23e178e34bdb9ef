/*
 * Simulates particles in world space for one emitter and keeps a registry of the enabled ones.
 * Each Step ages and moves the living particles, removes the dead, lets dead parents burst into
 * children, and then spawns what Burst and the rate have asked for. Colour and size are not stored
 * but worked out from age when asked. The draws come from the shared random generator, so the
 * number and order of draws here affect everything else that uses it.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/math/Random.h"
#include "engine/render/LiveList.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {
// Built at first use, so it does not depend on the order in which other statics are constructed.
LiveList<ParticleEmitter>& Registry() {
    static LiveList<ParticleEmitter> list;
    return list;
}

// A fraction of 0.25 turns 8 into something from 6 to 10. With a fraction of 0 no random number is
// drawn.
float Jitter(Random& rng, float value, float fraction) {
    return fraction > 0 ? value * (1 + rng.Range(-fraction, fraction)) : value;
}

/// A unit vector within `spreadDegrees` of `axis` (unit), uniform over that cap of the sphere.
Vec3 DirectionInCone(Random& rng, Vec3 axis, float spreadDegrees) {
    float spread = std::clamp(spreadDegrees, 0.0f, 180.0f) * kDegToRad;
    float cosMin = std::cos(spread);
    // Equal slices of z cover equal areas of a sphere, so this spreads evenly where a uniform
    // angle would crowd the axis. At 180 degrees z runs from -1 to 1, the whole sphere.
    float z = rng.Range(cosMin, 1.0f);
    float phi = rng.Range(0.0f, 2 * kPi);
    // Rounding could make the difference slightly negative, and its root NaN.
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    Vec3 local{r * std::cos(phi), r * std::sin(phi), z};
    // Build a frame whose z is `axis`.
    Vec3 helper = std::fabs(axis.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    // The helper must not be parallel to the axis, or the cross product is zero and cannot be
    // normalised.
    Vec3 x = glm::normalize(glm::cross(helper, axis));
    Vec3 y = glm::cross(axis, x);
    return x * local.x + y * local.y + axis * local.z;
}
}  // namespace

ParticleEmitter::~ParticleEmitter() { Registry().Remove(_liveIndex); }

// Calls add up until the next Step, which spawns them even when the emitter is not emitting.
void ParticleEmitter::Burst(int count) {
    if (count > 0) _pendingBurst += count;
}

void ParticleEmitter::Clear() {
    _particles.clear();
    _pendingBurst = 0;
    _owed = 0;
}

Vec4 ParticleEmitter::ColorOf(const Particle& p) const {
    // A zero lifetime counts as finished, which avoids dividing by it.
    float t = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1;
    Vec4 c = glm::mix(settings.startColor, settings.endColor, t);
    // Alpha has its own course: with fadeOut 0.25 it holds until t = 0.75, and at t = 0.9 it is
    // (0.9 - 0.75) / 0.25 = 0.6 of the way. With fadeOut 0 it stays until the end.
    float fade = settings.fadeOut > 0 ? Clamp01((t - (1 - settings.fadeOut)) / settings.fadeOut) : (t >= 1 ? 1.0f : 0.0f);
    c.a = Lerp(settings.startColor.a, settings.endColor.a, fade);
    return c * p.tint;
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    float t = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1;
    return Lerp(settings.startSize, settings.endSize, t) * p.sizeScale;
}

void ParticleEmitter::Spawn(int count) {
    Random& rng = SharedRandom();
    const GameObject& o = Owner();
    const Mat4& m = o.LocalToWorld();
    // The zero w leaves out the object's translation. Its scale changes the length, hence the
    // normalising below.
    Vec3 axis = Vec3(m * Vec4(settings.direction, 0));
    float len = glm::length(axis);
    axis = len > 1e-6f ? axis / len : Vec3(0, 1, 0);
    for (int i = 0; i < count; ++i) {
        // What does not fit under the cap is dropped, not kept for a later step.
        if (static_cast<int>(_particles.size()) >= settings.maxParticles) return;
        Particle p;
        Vec3 local{0};
        switch (settings.shape) {
        case ParticleShape::Point: break;
        case ParticleShape::Sphere: {
            Vec3 d = DirectionInCone(rng, Vec3(0, 1, 0), 180);
            // Volume grows with the cube of the radius, so the cube root spreads points evenly: a
            // draw of 0.125 lands at half the radius, which encloses an eighth of the volume.
            local = d * (settings.shapeSize.x * std::cbrt(rng.Range(0.0f, 1.0f)));
            break;
        }
        case ParticleShape::Box:
            local = {rng.Range(-1.0f, 1.0f) * settings.shapeSize.x, rng.Range(-1.0f, 1.0f) * settings.shapeSize.y,
                     rng.Range(-1.0f, 1.0f) * settings.shapeSize.z};
            break;
        }
        // Stored in world space, so a particle already born does not follow the object when it
        // moves.
        p.position = Vec3(m * Vec4(local, 1));
        p.velocity = DirectionInCone(rng, axis, settings.spreadDegrees) *
                     Jitter(rng, settings.speed, settings.speedJitter);
        p.lifetime = std::max(0.01f, Jitter(rng, settings.lifetime, settings.lifetimeJitter));
        if (!settings.palette.empty())
            p.tint = settings.palette[rng.RangeInt(0, static_cast<int>(settings.palette.size()))];
        p.rotation = rng.Range(0.0f, 360.0f);
        p.spin = settings.spin * (rng.NextU32() & 1 ? 1.0f : -1.0f) * rng.Range(0.6f, 1.0f);
        p.sizeScale = rng.Range(0.75f, 1.0f);
        _particles.push_back(p);
    }
}

void ParticleEmitter::SpawnAt(Vec3 position, Vec4 tint, int count) {
    Random& rng = SharedRandom();
    // Children may exceed the cap a little: a shell that bursts only half looks broken.
    int cap = settings.maxParticles + settings.burstOnDeath * 4;
    // For Fireworks the cap is 40 + 48 * 4 = 232, counting all particles and not just children.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < cap; ++i) {
        Particle p;
        p.position = position;
        p.velocity = DirectionInCone(rng, Vec3(0, 1, 0), 180) * Jitter(rng, settings.burstSpeed, 0.25f);
        p.lifetime = std::max(0.01f, Jitter(rng, settings.burstLifetime, 0.3f));
        p.tint = tint;
        p.rotation = rng.Range(0.0f, 360.0f);
        p.spin = settings.spin * (rng.NextU32() & 1 ? 1.0f : -1.0f);
        p.sizeScale = rng.Range(0.8f, 1.1f);
        // Step skips children when it collects deaths; without the mark each burst would set off
        // further bursts.
        p.child = true;
        _particles.push_back(p);
    }
}

void ParticleEmitter::Step(float dt) {
    // Age and move first, so a particle born this step is drawn at its birth place.
    struct Death {
        Vec3 position;
        Vec4 tint;
    };
    // Collected first and spawned after the loop, because SpawnAt appends to _particles and could
    // invalidate the reference the loop holds.
    std::vector<Death> deaths;
    // The exponential makes drag independent of step length: two half steps multiply to the same
    // factor as one whole step.
    float dragFactor = std::exp(-std::max(0.0f, settings.drag) * dt);
    for (Particle& p : _particles) {
        p.age += dt;
        // Velocity is updated before position, so gravity already acts on this step's movement.
        p.velocity = (p.velocity + settings.gravity * dt) * dragFactor;
        p.position += p.velocity * dt;
        p.rotation = Repeat360(p.rotation + p.spin * dt);
        if (p.age >= p.lifetime && !p.child && settings.burstOnDeath > 0) deaths.push_back({p.position, p.tint});
    }
    // Keep order stable: the renderer's sort by depth is stable too, so equal depths never swap.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // Runs after the dead are erased, so their places count as free under the cap.
    for (const Death& d : deaths) SpawnAt(d.position, d.tint, settings.burstOnDeath);

    int count = _pendingBurst;
    _pendingBurst = 0;
    if (_emitting && settings.rate > 0) {
        // Carries the fraction over: a rate of 12 at 60 steps a second owes 0.2 a step, about one
        // particle every five steps.
        _owed += settings.rate * dt;
        int whole = static_cast<int>(_owed);
        _owed -= static_cast<float>(whole);
        count += whole;
    }
    if (count > 0) Spawn(count);
}

const std::vector<ParticleEmitter*>& ParticleEmitter::Live() { return Registry().Items(); }

void ParticleEmitter::OnEnable() { Registry().Add(this, _liveIndex); }
// Also discards particles and pending bursts, so an emitter enabled again starts empty.
void ParticleEmitter::OnDisable() {
    Registry().Remove(_liveIndex);
    Clear();
}

ParticleSettings ParticleEmitter::Sparkles() {
    ParticleSettings s;
    s.look = ParticleLook::Star;
    s.shape = ParticleShape::Sphere;
    s.shapeSize = Vec3(0.35f);
    s.rate = 12;
    s.lifetime = 0.7f;
    s.speed = 1.6f;
    s.direction = {0, 1, 0};
    s.spreadDegrees = 70;
    s.gravity = {0, -1.5f, 0};
    s.drag = 2.0f;
    s.startSize = 0.35f;
    s.endSize = 0;
    s.startColor = {1.0f, 0.95f, 0.6f, 1};
    s.endColor = {1.0f, 0.75f, 0.25f, 0};
    s.spin = 180;
    s.maxParticles = 120;
    return s;
}

ParticleSettings ParticleEmitter::Confetti() {
    ParticleSettings s;
    s.look = ParticleLook::Paper;
    s.shape = ParticleShape::Box;
    s.shapeSize = {1.5f, 0.2f, 0.5f};
    // With no rate, nothing appears until Burst is called.
    s.rate = 0;
    s.lifetime = 2.6f;
    s.speed = 7;
    s.speedJitter = 0.35f;
    s.direction = {0, 1, 0};
    s.spreadDegrees = 35;
    s.gravity = {0, -7, 0};
    s.drag = 1.6f;
    s.startSize = 0.22f;
    s.endSize = 0.18f;
    s.startColor = {1, 1, 1, 1};
    s.endColor = {1, 1, 1, 0.0f};
    s.fadeOut = 0.25f;
    // The tint multiplies the start and end colours, which are white here, so the pieces show
    // these colours unchanged.
    s.palette = {{1.0f, 0.25f, 0.35f, 1}, {1.0f, 0.8f, 0.1f, 1}, {0.2f, 0.8f, 0.35f, 1},
                 {0.2f, 0.55f, 1.0f, 1},  {0.75f, 0.35f, 1.0f, 1}};
    s.spin = 540;
    s.maxParticles = 300;
    return s;
}

ParticleSettings ParticleEmitter::Fireworks() {
    ParticleSettings s;
    s.look = ParticleLook::Glow;
    s.shape = ParticleShape::Box;
    s.shapeSize = {3, 0, 1};
    s.rate = 1.5f;
    s.lifetime = 1.1f;
    s.lifetimeJitter = 0.25f;
    s.speed = 12;
    s.speedJitter = 0.15f;
    s.direction = {0, 1, 0};
    s.spreadDegrees = 12;
    s.gravity = {0, -6, 0};
    s.drag = 0.4f;
    s.look = ParticleLook::Star;
    s.startSize = 0.7f;
    s.endSize = 0.25f;
    s.startColor = {1, 1, 1, 1};
    s.endColor = {1, 0.7f, 0.4f, 0};
    s.fadeOut = 0.5f;
    s.palette = {{1.0f, 0.35f, 0.45f, 1}, {1.0f, 0.85f, 0.3f, 1}, {0.35f, 0.9f, 1.0f, 1}, {0.7f, 0.45f, 1.0f, 1}};
    s.maxParticles = 40;
    // Each shell leaves 48 children in its own tint. They fly off in all directions, whatever the
    // shell's narrow spread.
    s.burstOnDeath = 48;
    s.burstSpeed = 7;
    s.burstLifetime = 1.3f;
    return s;
}

}  // namespace qv
