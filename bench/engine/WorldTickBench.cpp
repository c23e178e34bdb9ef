// One world tick with 2,000 active components, each moving its object a little (goal: under 1 ms).
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace {

class Drifter : public qv::Component {
public:
    float speed = 1;

protected:
    void Update() override { Owner().Translate({0, 0, speed * qv::Time::Delta()}); }
};

void BM_WorldTick2000Components(benchmark::State& state) {
    qv::World world(1);
    auto& scene = world.CreateScene("Bench");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& parent = scene.CreateObject("Row");
        parent.CreateChild("Item").AddComponent<Drifter>().speed = static_cast<float>(i % 7);
    }
    world.Tick();  // Start hooks
    for (auto _ : state) world.Tick();
    state.counters["components"] = static_cast<double>(count);
}
BENCHMARK(BM_WorldTick2000Components)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
