// A tweener driving 1,000 tweens a tick: the cost of a screen full of animated counters and popups.
#include "engine/scene/World.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kTweens = 1000;

void BM_Tweener1000Routines(benchmark::State& state) {
    qv::World world;
    auto& object = world.CreateObject("Runner");
    world.Tick();
    // Sized before the tweens start: each callback holds a reference to this vector and writes its
    // own slot by index.
    std::vector<float> values(kTweens);
    auto easing = Zelmo::Easing::GetEasingMethod(Zelmo::EasingType::SlowBackOut);
    // A duration of 1e9 seconds is over 31 years, so no tween finishes while the loop runs and
    // each tick drives all 1,000.
    for (int i = 0; i < kTweens; ++i)
        object.StartRoutine(Zelmo::Tweener::TweenValue(0, 100, 1e9f, easing, [&values, i](float v) { values[i] = v; }));
    for (auto _ : state) {
        world.Tick();
        benchmark::DoNotOptimize(values.data());
    }
    // Each tween advanced by a tick counts as an item, so the rate is tween steps a second.
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Tweener1000Routines)->Unit(benchmark::kMicrosecond);

void BM_Tweener1000Tasks(benchmark::State& state) {
    qv::World world;
    world.Tick();
    std::vector<float> values(kTweens);
    // The same load as above, but as tasks started on the world's own routines instead of routines
    // of one object, so the two figures can be compared.
    for (int i = 0; i < kTweens; ++i)
        qv::StartTask(world.Routines(),
                      Zelmo::Tweener::TweenValueAsync(0, 100, 1e9f, Zelmo::Easing::QuadOut,
                                                      [&values, i](float v) { values[i] = v; }));
    for (auto _ : state) {
        world.Tick();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Tweener1000Tasks)->Unit(benchmark::kMicrosecond);

}  // namespace
