/*
 * Gives the finale tests a running game without its screens: SetUp builds the store, the model and
 * the multiplier service on a temporary folder, and a test then calls Start with its own bindings
 * to create the context. After that, events go in through Dispatch, time moves through Ticks or
 * Run, and the recorder's log shows what came out and in what order. Root, Find and Dispatch work
 * only after Start, which sets the context they use.
 */
#pragma once
// A world with physics and animation, a context, a run model on a store of its own, the multipliers of a row of
// five walls (1.0 to 3.0 in steps of 0.5) and a recorder of the finale's events.
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/AssetPaths.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/preferences/PreferencesStore.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/foundation/storage/StorageUtil.h"
#include "tests/framework/core/ContextFixture.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

namespace Game::test::finale {

/// Writes down the finale's events in the order they come, with the multiplier of MultiplierReached.
class FinaleEventRecorder : public Zelmo::Controller {
public:
    // Keeps a reference to the log, so the vector must outlive the controller; the fixture binds
    // its own `events`.
    explicit FinaleEventRecorder(std::vector<std::string>& log) : _log(log) {
        Record(GameEvents::FinalKick, "FinalKick");
        Record(GameEvents::PowerShot, "PowerShot");
        Record(GameEvents::PowerExplosion, "PowerExplosion");
        Record(GameEvents::WallBreak, "WallBreak");
        Record(GameEvents::WallCollided, "WallCollided");
        Record(GameEvents::LastWallBroken, "LastWallBroken");
        Record(GameEvents::BossFalling, "BossFalling");
        Record(GameEvents::BossBeaten, "BossBeaten");
        AddListener(GameEvents::MultiplierReached,
                    Zelmo::Callback<float>{this, [this](float m) { _log.push_back(fmt::format("MultiplierReached {:.1f}", m)); }});
    }

private:
    void Record(const Zelmo::ZelmoEvent<>& event, std::string name) {
        // The name is captured by value because the listener runs long after this call has
        // returned.
        AddListener(event, {this, [this, name] { _log.push_back(name); }});
    }
    std::vector<std::string>& _log;
};

struct FinaleFixture : Zelmo::testing::ContextFixture {
    void SetUp() override {
        ContextFixture::SetUp();
        qv::SetAssetsRoot(QV_ASSETS_DIR);
        // The process id and the test name keep test processes that run at the same time out of
        // each other's folders; remove_all then clears what an earlier run may have left.
        folder = std::filesystem::temp_directory_path() /
                 fmt::format("qv-finale-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        store = std::make_unique<qv::PreferencesStore>(folder);
        storage = std::make_unique<StorageUtil>(*store);
        model = std::make_unique<GameModel>(*storage);
        upgrades.MinBaseMultiplier = 1.0f;
        upgrades.MultiplierStep = 0.5f;
        upgrades.TotalMultipliers = 5;
        multipliers = std::make_unique<MultiplierService>(*model, upgrades);
        model->PowerLevel = 0;
        arena.Position = {0, 0, 100};
        arena.Rotation = qv::EulerToQuat({0, 90, 0});
        // One main arena, at z = 100 and turned by 90 degrees, is there before any controller
        // starts.
        model->ActiveArenasData = {arena};
    }
    void TearDown() override {
        // Goes in reverse order of creation, since each object was built on a reference to the one
        // before it. The folder is deleted only after the store that uses it is gone.
        multipliers.reset();
        model.reset();
        storage.reset();
        store.reset();
        std::filesystem::remove_all(folder);
        ContextFixture::TearDown();
    }

    /// Makes the squad earn `target`: three living monsters, full power, and the upgrade level whose best is `target`.
    void SetTarget(float target) {
        model->SquadMonsters.clear();
        for (int i = 0; i < 3; ++i) {
            auto monster = std::make_shared<MonsterData>();
            monster->Model = std::make_shared<MonsterModel>();
            model->SquadMonsters.push_back(monster);
        }
        model->Power = 1;
        // Inverts the row's formula: 2.0 gives (2.0 - 1.0) / 0.5 = level 2, and 3.0 gives level 4.
        // The 1.0 and 0.5 repeat MinBaseMultiplier and MultiplierStep from SetUp and have to
        // change with them; rounding absorbs float error.
        model->PowerLevel = qv::RoundToInt((target - 1.0f) / 0.5f);
    }

    /// Binds the shared objects, then whatever `more` adds; initialises the context at once.
    Zelmo::testing::TestContext& Start(std::function<void(Zelmo::testing::TestContext&)> more) {
        auto& context = MakeContext([this, more](Zelmo::testing::TestContext& c) {
            c.BindInstance(*model);
            c.BindInstance(*multipliers);
            c.BindInstance(events);
            c.BindController<FinaleEventRecorder>();
            more(c);
        });
        // The world ticks once before the test gets control, so a test that reads positions right
        // after Start sees the state after one frame.
        world.Tick();
        // `this->` is needed because the local reference hides the member of the same name.
        this->context = &context;
        return context;
    }
    Zelmo::Controller& Root() { return context->RootController(); }
    void Dispatch(const Zelmo::ZelmoEvent<>& event) { Root().DispatchEvent(event); }
    void Dispatch(const Zelmo::ZelmoEvent<float>& event, float value) { Root().DispatchEvent(event, value); }
    /// The first child controller of the root of type T.
    template <class T>
    T& Find() {
        // Looks only at the root's direct children, not deeper, and throws when none fits, so a
        // missing binding fails with a clear message.
        for (auto& child : Root().Children())
            if (auto* found = dynamic_cast<T*>(child.get())) return *found;
        throw std::logic_error("no such controller");
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    /// Ticks until `seconds` of game time have passed.
    void Run(double seconds) {
        // Time moves in whole ticks, so a run may overshoot by part of one. The 1e-9 in the loop
        // keeps a rounding error in the sum from costing an extra tick.
        const double end = world.GetClock().TimeSeconds() + seconds;
        while (world.GetClock().TimeSeconds() < end - 1e-9) world.Tick();
    }
    size_t Count(const std::string& name) const { return static_cast<size_t>(std::count(events.begin(), events.end(), name)); }

    // The three systems work on the inherited `world`; as members of the derived class they are
    // created after it and destroyed before it.
    qv::PhysicsSystem physics{world};
    qv::AnimationSystem animation{world};
    qv::ParticleSystem particles{world};
    std::filesystem::path folder;
    std::unique_ptr<qv::PreferencesStore> store;
    std::unique_ptr<StorageUtil> storage;
    std::unique_ptr<GameModel> model;
    UpgradesSettings upgrades;
    std::unique_ptr<MultiplierService> multipliers;
    ArenaTransformData arena;
    std::vector<std::string> events;
    // Not owned, and null until Start has run.
    Zelmo::testing::TestContext* context = nullptr;
};

}  // namespace Game::test::finale
