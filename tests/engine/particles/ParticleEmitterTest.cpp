/*
 * Runs one emitter in a seeded world and checks repeatability, particle counts, lifetimes and
 * bursts on death. Each test builds its own fixture, bursts, ticks and then counts or compares the
 * live particles. At 60 ticks a second, a lifetime of 0.5 s is 30 ticks.
 */
#include "engine/math/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

struct FxWorld {
    explicit FxWorld(uint64_t seed, ParticleSettings settings) : world(seed), system(world) {
        // The shared generator outlives a single run, so it is seeded again here; otherwise a run
        // would depend on the draws made before it.
        SharedRandom().Seed(seed);
        auto& scene = world.CreateScene("Fx");
        GameObject& o = scene.CreateObject("Emitter");
        o.SetPosition({1, 2, 3});
        emitter = &o.AddComponent<ParticleEmitter>(std::move(settings));
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    World world;
    ParticleSystem system;
    // Points at a component held by the world's object, so it is valid only as long as that object
    // is.
    ParticleEmitter* emitter;
};

}  // namespace

TEST(ParticleEmitter, SameSeedGivesTheSameParticles) {
    auto state = [](uint64_t seed) {
        FxWorld run(seed, ParticleEmitter::Confetti());
        run.emitter->Burst(50);
        run.Ticks(30);
        std::vector<float> out;
        for (const Particle& p : run.emitter->Particles())
            out.insert(out.end(), {p.position.x, p.position.y, p.position.z, p.rotation, p.tint.r});
        return out;
    };
    auto a = state(5), b = state(5), c = state(6);
    // Two empty results would compare equal, so the run must first prove that particles were still
    // alive.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(ParticleEmitter, BurstsContinuousEmissionAndLifetimes) {
    ParticleSettings s;
    s.rate = 30;  // one every other tick
    s.lifetime = 0.5f;
    // Without jitter every particle lives equally long, which makes the counts below exact.
    s.lifetimeJitter = 0;
    s.speed = 0;
    FxWorld run(1, s);
    run.emitter->Burst(7);
    run.Ticks(1);
    EXPECT_EQ(run.emitter->Particles().size(), 7u);  // the rate owes half a particle after one tick
    EXPECT_EQ(run.emitter->Particles()[0].position, Vec3(1, 2, 3));
    run.emitter->SetEmitting(true);
    run.Ticks(20);
    // The burst lived 0.5 s (30 ticks) and is still out; 20 ticks at 30 a second made 10 more.
    EXPECT_EQ(run.emitter->Particles().size(), 17u);
    run.emitter->SetEmitting(false);
    // The newest particle can last 30 more ticks, so 31 clear them all.
    run.Ticks(31);
    EXPECT_TRUE(run.emitter->Particles().empty());
}

TEST(ParticleEmitter, CapsAndDeathBurstsAndDisabling) {
    ParticleSettings s = ParticleEmitter::Fireworks();
    s.rate = 0;
    s.maxParticles = 3;
    // 0.1 s is 6 ticks, so the shells are alive at the first check and dead by the second, 8 ticks
    // in.
    s.lifetime = 0.1f;
    s.lifetimeJitter = 0;
    FxWorld run(2, s);
    run.emitter->Burst(10);
    run.Ticks(1);
    EXPECT_EQ(run.emitter->Particles().size(), 3u);
    run.Ticks(7);
    // Each shell burst into sparks of its own colour; the sparks do not burst again.
    size_t children = 0;
    // The flag adds 0 or 1, so this counts only the sparks.
    for (const Particle& p : run.emitter->Particles()) children += p.child;
    EXPECT_EQ(children, 3u * s.burstOnDeath);
    // Deactivating the object clears its particles at once, with no tick in between.
    run.emitter->Owner().SetActive(false);
    EXPECT_TRUE(run.emitter->Particles().empty());
}
