#include "engine/camera/CameraImpulse.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace qv {

namespace {

struct Impulse {
    Vec3 origin;
    double start;
    float strength, duration, frequency, radius, attack;
    Vec3 phaseA, phaseB;  // radians, one an axis and a wave
};

struct Impulses {
    std::vector<Impulse> live;
};

std::map<const World*, Impulses>& Store() {
    static std::map<const World*, Impulses> store;
    return store;
}

// A well-mixed 64-bit hash, the same on every platform.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

float Phase(uint64_t& state) {
    state = Mix(state);
    return static_cast<float>(state >> 40) / static_cast<float>(1ull << 24) * 2 * kPi;
}

// Drops finished shakes, and those of an earlier world that lived at the same address (its clock is ahead).
void Prune(Impulses& impulses, double now) {
    std::erase_if(impulses.live, [now](const Impulse& i) { return i.start > now || now - i.start >= i.duration; });
}

}  // namespace

void CameraImpulseSource::Generate(float scale) {
    if (!(duration > 0) || !std::isfinite(scale)) return;
    World& world = Owner().GetWorld();
    double now = world.GetClock().TimeSeconds();
    Impulses& impulses = Store()[&world];
    Prune(impulses, now);
    // Phases depend on the seed, the tick and how many shakes this tick already started: never on history.
    uint64_t sameTick = 0;
    for (const Impulse& other : impulses.live) sameTick += other.start == now ? 1 : 0;
    uint64_t state = Mix(Mix((static_cast<uint64_t>(seed) << 32) ^ sameTick) ^ world.GetClock().TickCount());
    const float rise = std::clamp(std::isfinite(attack) ? attack : 0.0f, 0.0f, duration);
    Impulse i{Owner().Position(), now, strength * scale, duration, frequency, radius, rise, {}, {}};
    i.phaseA = {Phase(state), Phase(state), Phase(state)};
    i.phaseB = {Phase(state), Phase(state), Phase(state)};
    impulses.live.push_back(i);
}

Vec3 CameraImpulseListener::Offset() const {
    World& world = Owner().GetWorld();
    auto it = Store().find(&world);
    if (it == Store().end()) return Vec3{0};
    double now = world.GetClock().TimeSeconds();
    Prune(it->second, now);
    Vec3 here = Owner().Position();
    Vec3 sum{0};
    for (const Impulse& i : it->second.live) {
        float age = static_cast<float>(now - i.start);
        float envelope = age < i.attack ? age / i.attack : 1 - (age - i.attack) / (i.duration - i.attack);
        float d = glm::length(here - i.origin);
        float reach = i.radius > 0 ? Clamp01(2 - d / i.radius) : 1.0f;
        float w = 2 * kPi * i.frequency * age;
        // Two incommensurate waves an axis: a steady rhythm without a visible repeat.
        Vec3 wave{std::sin(w + i.phaseA.x) * 0.6f + std::sin(1.73f * w + i.phaseB.x) * 0.4f,
                  std::sin(w + i.phaseA.y) * 0.6f + std::sin(1.73f * w + i.phaseB.y) * 0.4f,
                  std::sin(w + i.phaseA.z) * 0.6f + std::sin(1.73f * w + i.phaseB.z) * 0.4f};
        sum += wave * (i.strength * envelope * reach);
    }
    return sum * gain;
}

size_t LiveImpulseCount(const World& world) {
    auto it = Store().find(&world);
    if (it == Store().end()) return 0;
    Prune(it->second, world.GetClock().TimeSeconds());
    return it->second.live.size();
}

}  // namespace qv
