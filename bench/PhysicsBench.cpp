/*
 * Times one fixed physics step over a level-like world that is built once, before the timed loop.
 * The first argument is the number of trigger gates and the second the number of bricks, and
 * neighbouring cases change just one of them. The loop calls the physics system directly and does
 * not tick the world.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

using namespace qv;

// A level's worth of physics: gates and gems as triggers along a track, a hero moved by its transform
// through them, and a wall of bricks settling on the ground.
static void BM_PhysicsStepLevel(benchmark::State& state) {
    const int triggers = static_cast<int>(state.range(0));
    const int bricks = static_cast<int>(state.range(1));
    World world{1};
    PhysicsSystem physics{world};
    world.GetClock().SetFixedDelta(1.0f / 60.0f);
    world.CreateObject("Ground").AddComponent<BoxCollider>(Vec3{20, 1, 400}).Owner().SetPosition({0, -0.5f, 200});
    for (int i = 0; i < triggers; ++i) {
        auto& o = world.CreateObject("Gate");
        // Gates cycle through x = -2, 0 and 2, two units apart along z: gate 4 stands at x = 0, z
        // = 8.
        o.SetPosition({static_cast<float>(i % 3 - 1) * 2.0f, 1, static_cast<float>(i) * 2.0f});
        o.AddComponent<BoxCollider>(Vec3{1.5f, 2, 0.3f}).SetTrigger(true);
    }
    for (int i = 0; i < bricks; ++i) {
        auto& o = world.CreateObject("Brick");
        // Eight bricks a row, with 0.02 of air between rows to settle through: brick 9 starts at x
        // = -2.95, y = 0.77.
        o.SetPosition({static_cast<float>(i % 8) * 1.05f - 4, 0.25f + static_cast<float>(i / 8) * 0.52f, 390});
        o.AddComponent<BoxCollider>(Vec3{1, 0.5f, 0.5f});
        o.AddComponent<Rigidbody>().SetMass(2);
    }
    auto& hero = world.CreateObject("Hero");
    hero.AddComponent<CapsuleCollider>(0.4f, 1.8f);
    hero.AddComponent<Rigidbody>().SetKinematic(true);
    float z = 0;
    for (auto _ : state) {
        // The hero starts again just past z = 380, short of the wall at 390.
        z = z > 380 ? 0 : z + 0.2f;
        hero.SetPosition({0, 0.9f, z});
        physics.FixedStep(1.0f / 60.0f);
    }
    state.counters["contacts"] = static_cast<double>(physics.ContactCount());
}
BENCHMARK(BM_PhysicsStepLevel)->Args({200, 0})->Args({200, 48})->Args({1000, 48})->Unit(benchmark::kMicrosecond);
