/*
 * Measures three paths of the framework: an event dispatched through a context, a signal calling
 * its listeners directly, and a container building a controller with its dependencies. The first
 * two drive the same handler a thousand times a pass, so their figures can be compared to see what
 * the context's dispatch adds. Bindings and listeners are set up before each timed loop.
 */
#include "engine/scene/World.h"
#include "framework/core/ContextBase.h"
#include "framework/signals/Signal.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Zelmo;

namespace {

struct Events {
    static inline const ZelmoEvent<int> Scored;
};

class Listener : public Controller {
public:
    // Registers itself on construction, so creating the controller is all a benchmark has to do
    // for it to listen.
    Listener() { AddListener(Events::Scored, {this, &Listener::OnScored}); }
    int total = 0;
    void OnScored(int n) { total += n; }
};

class BenchContext : public ContextBase {
public:
    int listeners = 0;

protected:
    // Bound as multiple, so that each creation in OnInitialized makes a separate listener.
    void InstallBindings() override { Bind<Listener>().AsMultiply().NonLazy(); }
    void OnInitialized() override {
        for (int i = 0; i < listeners; ++i) RootController().CreateController<Listener>();
    }
};

/// One event dispatched through a context whose root holds 1,000 listening controllers.
void BM_DispatchToThousandListeners(benchmark::State& state) {
    qv::World world(1);
    auto& context = world.CreateObject("Context").AddComponent<BenchContext>();
    // OnInitialized reads this count, which starts at 0, so it has to be set before the tick.
    context.listeners = 1000;
    world.Tick();
    auto& dispatcher = context.RootController();
    for (auto _ : state) dispatcher.DispatchEvent(Events::Scored, 1);
    // Counts each listener call as an item, so the reported rate is calls a second, not
    // dispatches.
    state.SetItemsProcessed(state.iterations() * 1000);
    MvcContainer::ResetCrossContext();
}
BENCHMARK(BM_DispatchToThousandListeners);

/// A signal with 1,000 member listeners.
void BM_SignalInvokeThousand(benchmark::State& state) {
    // Declared before the signal, so the signal is destroyed first, while the listeners it points
    // to still exist. Holding them by pointer keeps their addresses fixed as the vector grows.
    std::vector<std::unique_ptr<Listener>> owners;
    Signal<int> signal;
    for (int i = 0; i < 1000; ++i) {
        owners.push_back(std::make_unique<Listener>());
        signal.AddListener({owners.back().get(), &Listener::OnScored});
    }
    for (auto _ : state) signal.Invoke(1);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SignalInvokeThousand);

// Each N is a distinct type, which gives the container ten separate bindings to resolve.
template <int N>
struct Dep {};

class TenDependencies : public Controller {
public:
    TenDependencies(Dep<0>&, Dep<1>&, Dep<2>&, Dep<3>&, Dep<4>&, Dep<5>&, Dep<6>&, Dep<7>&, Dep<8>&, Dep<9>&) {}
};

/// Resolving a new controller whose constructor takes ten single dependencies.
void BM_ResolveControllerWithTenDependencies(benchmark::State& state) {
    MvcContainer container;
    // Expands to Bind<Dep<0>>() through Bind<Dep<9>>().
    [&]<int... I>(std::integer_sequence<int, I...>) { (container.Bind<Dep<I>>(), ...); }(std::make_integer_sequence<int, 10>{});
    // Bound as multiple, so that each GetInstance constructs a new controller instead of handing
    // back the first.
    container.Bind<TenDependencies>().AsMultiply();
    container.Initialize();
    for (auto _ : state) {
        auto made = container.GetInstance(typeid(TenDependencies));
        benchmark::DoNotOptimize(made.Object.get());
    }
    container.Dispose();
}
BENCHMARK(BM_ResolveControllerWithTenDependencies);

}  // namespace
