/*
 * Prepares what gate and pick-up tests share and turns events into strings they can compare. SetUp
 * resets the framework's static state and readies model, road and hero; Start then creates the
 * context, whose bindings are installed in the tick that Start runs, and Dispatch may be used only
 * after that. The recorder writes to the fixture's journal by reference, so tests read entries in
 * the order it heard them.
 */
#pragma once
// A world with physics, a straight road along +z, the run model, a hero that can walk into things, and a
// context whose bindings each test adds to. A recorder journals the events of gates and pick-ups.
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"
#include "framework/core/ContextBase.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/GatesEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/RoadService.h"
#include "tests/game/foundation/StoreFixture.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game::test::gates {

using Journal = std::vector<std::string>;

// Nothing but the events registered in the constructor reaches the journal. Registering another
// one also affects the tests that compare the whole journal, as its entries would appear there.
class GatesRecorder : public Zelmo::Controller {
public:
    explicit GatesRecorder(Journal& journal) : _journal(journal) {
        Record(CollectablesEvents::EggCollected, "EggCollected");
        Record(CollectablesEvents::GemCollected, "GemCollected");
        Record(CollectablesEvents::KeyCollected, "KeyCollected");
        Record(GatesEvents::EvoGatePassed, "EvoGatePassed");
        Record(GatesEvents::EvoGateCharged, "EvoGateCharged");
        Record(GatesEvents::HealGatePassed, "HealGatePassed");
        Record(MonsterEvents::Upgrade, "Upgrade");
        Record(MonsterEvents::Downgrade, "Downgrade");
        Record(BonusEvents::ChestActivated, "ChestActivated");
        Record(GameEvents::FireworksShot, "FireworksShot");
        Record(GameEvents::FireworksExplosion, "FireworksExplosion");
        Record(GameEvents::CounterTick, "CounterTick");
        AddListener(CollectablesEvents::Received, Zelmo::Callback<CollectableType>{this, [this](CollectableType type) {
                        _journal.push_back(fmt::format("Received {}", qv::EnumName(type)));
                    }});
        AddListener(CollectablesEvents::Claim, Zelmo::Callback<CollectableClaimData>{this, [this](const CollectableClaimData& claim) {
                        _journal.push_back(fmt::format("Claim {} {}", qv::EnumName(claim.Type), claim.Amount));
                    }});
        // A gate triggers again on every physics step the hero spends inside, so this entry is
        // best checked with a lower bound.
        AddListener(GatesEvents::GateTriggered, Zelmo::Callback<ChargeableGate*>{this, [this](ChargeableGate*) {
                        _journal.push_back("GateTriggered");
                    }});
    }

private:
    // The lambda keeps the bare pointer, so `name` must outlive the recorder; the string literals
    // passed above do.
    void Record(const Zelmo::ZelmoEvent<>& event, const char* name) {
        AddListener(event, Zelmo::Callback<>{this, [this, name] { _journal.push_back(name); }});
    }
    Journal& _journal;
};

namespace detail {
class GatesContext : public Zelmo::ContextBase {
public:
    // Must be set before the context installs its bindings, because calling an empty std::function
    // throws std::bad_function_call.
    std::function<void(Zelmo::ContextBase&)> install;

protected:
    void InstallBindings() override { install(*this); }
};
}  // namespace detail

class GatesFixture : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // These resets are static, so whatever one test leaves behind would otherwise carry over
        // into the next.
        Zelmo::MvcContainer::ResetCrossContext();
        Zelmo::Controller::ResetIds();
        Zelmo::ZelmoRoutine::ResetIds();
        // Built after the base SetUp because it takes the `storage` of the base fixture.
        model = std::make_unique<GameModel>(*storage);
        road.SetSpline(qv::Spline({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}}));
        hero.SetTag("Hero");
        // A radius of 0.4 around a centre 0.8 up makes the hero reach from 0.4 to 1.2 above the
        // road.
        hero.AddComponent<qv::SphereCollider>(0.4f).SetCenter({0, 0.8f, 0});
        // Well before the road's start and the items placed from z = 10 on, so nothing is touched
        // until a test moves the hero.
        hero.SetPosition({0, 0, -50});
    }
    void TearDown() override {
        Zelmo::MvcContainer::ResetCrossContext();
        StoreFixture::TearDown();
    }

    /// The root controller of a context holding the shared instances, the recorder and `more`; initialised.
    Zelmo::Controller& Start(std::function<void(Zelmo::ContextBase&)> more) {
        auto& context = world.CreateObject("Context").AddComponent<detail::GatesContext>();
        // Assigned before the tick below, in which the bindings are installed. `more` runs last,
        // after the shared instances and the recorder are bound.
        context.install = [this, more = std::move(more)](Zelmo::ContextBase& c) {
            c.BindInstance(journal);
            c.BindInstance(*model);
            c.BindInstance(road);
            c.BindController<GatesRecorder>();
            more(c);
        };
        world.Tick();
        _context = &context;
        return context.RootController();
    }
    // Needs a Start before it, since `_context` is null until then.
    void Dispatch(const Zelmo::ZelmoEvent<>& event) { _context->RootController().DispatchEvent(event); }
    // Run counts 60 ticks to the second and rounds to the nearest, so Run(0.15) gives 9 ticks.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    /// Seconds of game time in ticks.
    void Run(double seconds) { Ticks(static_cast<int>(seconds * 60 + 0.5)); }
    /// The hero stands at a point for a few physics steps.
    void WalkTo(qv::Vec3 point, int ticks = 4) {
        // The hero is put at the point directly, so nothing on the way there is touched.
        hero.SetPosition(point);
        Ticks(ticks);
    }
    // Entries must match in full: a claim is found only with its type and amount, as in "Claim Gem
    // 25".
    size_t Count(const std::string& entry) const { return static_cast<size_t>(std::count(journal.begin(), journal.end(), entry)); }

    // Members are destroyed in reverse order, so journal, model and road outlive `world` and the
    // context in it that refers to them.
    Journal journal;
    std::unique_ptr<GameModel> model;
    RoadService road;
    qv::World world{1};
    qv::PhysicsSystem physics{world};
    // Created in `world`, which therefore has to be declared above it.
    qv::GameObject& hero = world.CreateObject("Hero");

private:
    Zelmo::ContextBase* _context = nullptr;
};

}  // namespace Game::test::gates
