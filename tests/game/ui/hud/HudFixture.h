/*
 * Lets a test drive the display frame by frame: Dispatch sends an event to the root controller,
 * Ticks and Seconds advance the world, and the outcome is read from the model, the views and the
 * journal. SetUp builds from the bottom up, from store and model through canvas and views to the
 * settings, and then binds these objects in the context. Controllers work with the fixture's own
 * instances, so a test may change a setting or the model between events and see the effect.
 */
#pragma once
// A game context holding the whole heads-up display: its views built by their builders, their controllers,
// a run model on a store of its own, settings with round numbers, and a journal of the events they send.
#include "engine/preferences/PreferencesStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/TouchEvents.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/foundation/storage/StorageUtil.h"
#include "game/foundation/utilities/CanvasUtil.h"
#include "game/ui/hud/CounterControllers.h"
#include "game/ui/hud/GemsBalanceController.h"
#include "game/ui/hud/HealthBarController.h"
#include "game/ui/hud/HudLayout.h"
#include "game/ui/hud/MultiplierCounterController.h"
#include "game/ui/hud/PowerBarController.h"
#include "game/ui/hud/RewardsAnimationController.h"
#include "game/ui/hud/TransitionController.h"
#include "game/ui/popups/CanvasLayout.h"
#include "tests/framework/core/ContextFixture.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace Game::test::hud {

/// Writes the events of the heads-up display into the journal, in order.
class HudJournal : public Zelmo::Controller {
public:
    explicit HudJournal(Zelmo::testing::Journal& journal) : _journal(journal) {
        // Tests compare the whole journal with exact lists, so watching one more event adds
        // entries wherever it fires and can break them.
        Watch(GameEvents::PowerStartCharging, "PowerStartCharging");
        Watch(GameEvents::PowerCharge, "PowerCharge");
        Watch(GameEvents::PowerCharged, "PowerCharged");
        Watch(GameEvents::CounterTick, "CounterTick");
        Watch(GameEvents::GemsBalanceUpdated, "GemsBalanceUpdated");
    }

private:
    // The lambda copies the name, because the parameter is gone by the time the event fires.
    void Watch(const Zelmo::ZelmoEvent<>& event, std::string name) {
        AddListener(event, {this, [this, name] { _journal.Add(name); }});
    }
    Zelmo::testing::Journal& _journal;
};

struct HudFixture : Zelmo::testing::ContextFixture {
    void SetUp() override {
        ContextFixture::SetUp();
        // The process id and the test's name keep tests that run side by side in separate folders.
        // Clearing the folder first removes what an earlier run under the same id may have left,
        // so the stored state starts empty.
        folder = std::filesystem::temp_directory_path() /
                 fmt::format("qv-hud-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        store = std::make_unique<qv::PreferencesStore>(folder);
        storage = std::make_unique<StorageUtil>(*store);
        model = std::make_unique<GameModel>(*storage);
        multipliers = std::make_unique<MultiplierService>(*model, upgrades);

        ui.SetScreenSize({1080, 1920});
        camera = &world.CreateObject("Camera").AddComponent<qv::Camera>();
        // The canvas has to come before the views, which are built under it, and before
        // CanvasUtil, which needs both it and the camera.
        canvas = &BuildCanvasView(world.ActiveScene(), nullptr);
        views = BuildHudViews(world.ActiveScene(), canvas->Owner());
        canvasUtil = std::make_unique<CanvasUtil>(*canvas->Canvas(), *canvas->RectTransform(), *camera);

        // Settings are filled before the context is made, so controllers find them at creation.
        // One tap adds 0.25, which drains at 0.6 a second in about 0.42 s, well inside the
        // charging time of 2 s.
        power.IncreaseStep = 0.25f, power.DecreaseSpeed = 0.6f, power.ChargeDuration = 2, power.HideDelay = 0.5f;
        counters.Delay = 0.1f, counters.ShowDuration = 0.2f, counters.IconPulseDuration = 0.1f, counters.ClaimDuration = 0.5f;
        counters.PulseMinInterval = 0.1f, counters.PositionRange = {-320, 40};
        gemsCounter.ChangeDuration = 0.5f;
        // Four gems a burst: two wins give the eight counter ticks that GemsBalanceTest expects.
        rewards.ParticlesAmount = 4, rewards.FlyingDelay = 0.2f, rewards.FlyingTime = 0.3f, rewards.FlyingStep = 0.05f;
        rewards.SpreadDurationRange = {0.1f, 0.15f}, rewards.SpreadDistanceRange = {80, 120};
        multiplier.RaysSpeed = 2, multiplier.PulseDuration = 0.3f;
        transition.Duration = 0.5f, transition.Color = {1, 1, 1, 1};
        healthBars.LerpSpeed = 0.5f, healthBars.ShowTime = 0.1f;

        context = &MakeContext([this](Zelmo::testing::TestContext& c) {
            c.BindInstance(journal);
            c.BindInstance(*model);
            c.BindInstance(*multipliers);
            c.BindInstance(*canvasUtil);
            c.BindInstance(*canvas);
            c.BindInstance(power), c.BindInstance(counters), c.BindInstance(gemsCounter), c.BindInstance(rewards);
            c.BindInstance(multiplier), c.BindInstance(transition), c.BindInstance(healthBars);
            c.BindInstance(balls), c.BindInstance(energies), c.BindInstance(keys);
            c.BindInstance(*views.PowerBar), c.BindInstance(*views.Multiplier), c.BindInstance(*views.GemsBalance);
            c.BindInstance(*views.FlyingGems), c.BindInstance(*views.Transition), c.BindInstance(*views.Counters);
            c.BindFromHierarchy<BallsCounterView>();
            c.BindFromHierarchy<EnergyCounterView>();
            c.BindFromHierarchy<KeysCounterView>();
            c.BindFromHierarchy<GemsCounterView>();
            c.BindController<HudJournal>();
            c.BindController<TransitionController>();
            c.BindController<GemsBalanceController>();
            c.BindController<RewardsAnimationController>();
            c.BindController<BallsCounterController>();
            c.BindController<EnergyCounterController>();
            c.BindController<KeysCounterController>();
            c.BindController<GemsCounterController>();
            c.BindController<CountersLayoutController>();
            c.BindController<PowerBarController>();
            c.BindController<MultiplierCounterController>();
            // Not bound as a controller of the display like those above: a bar needs the view and
            // the model of one monster, which HealthBarTest passes as arguments for each bar it
            // creates.
            c.Bind<HealthBarController>().AsMultiply().NonLazy();
        });
        // The canvas tree is the context's hierarchy, so the counters are found under it.
        canvas->Owner().SetParent(&context->Owner());
        // The first frame runs only once the canvas has its parent, so tests begin with a display
        // that has already ticked once.
        world.Tick();
    }
    void TearDown() override {
        context = nullptr;
        ContextFixture::TearDown();
        std::filesystem::remove_all(folder);
    }

    // Returns the first direct child of the root that is a T or derives from it, without searching
    // deeper. A missing controller throws, which fails the test with a message instead of
    // dereferencing null.
    template <class T>
    T& Find() {
        for (auto& child : context->RootController().Children())
            if (auto* found = dynamic_cast<T*>(child.get())) return *found;
        throw std::logic_error("no such controller");
    }
    void Dispatch(const Zelmo::ZelmoEvent<>& event) { context->RootController().DispatchEvent(event); }
    // T is deduced from the event and from the value, and both must agree: a float event takes
    // 1.4f, while 1.4 does not compile.
    template <class T>
    void Dispatch(const Zelmo::ZelmoEvent<T>& event, const T& value) {
        context->RootController().DispatchEvent(event, value);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    // Counts 60 frames to a second and rounds to the nearest: 0.26 s is 15.6 frames, plus 0.5 is
    // 16.1, so 16 ticks.
    void Seconds(float s) { Ticks(static_cast<int>(s * 60 + 0.5f)); }

    std::filesystem::path folder;
    // Members are destroyed in reverse order, so multipliers, model, storage and store each go
    // before the object they were built on. Keep this order when adding one.
    std::unique_ptr<qv::PreferencesStore> store;
    std::unique_ptr<StorageUtil> storage;
    std::unique_ptr<GameModel> model;
    // Left at its defaults and given only to the MultiplierService, so the bonus level test asks
    // the service for the expected multipliers.
    UpgradesSettings upgrades;
    std::unique_ptr<MultiplierService> multipliers;
    qv::Input input;
    // Must stay below `input`, which its initializer uses.
    qv::ui::UiSystem ui{world, input};
    // The camera and the canvas live in the world's scene; these pointers do not own them.
    qv::Camera* camera = nullptr;
    CanvasView* canvas = nullptr;
    HudViews views;
    std::unique_ptr<CanvasUtil> canvasUtil;
    // These lists start empty, which hides the matching counters when a level loads. A test adds
    // an entry before it dispatches Loaded to make one show.
    Zelmo::ViewList<BallView> balls;
    Zelmo::ViewList<EnergyView> energies;
    Zelmo::ViewList<KeyView> keys;
    PowerBarSettings power;
    CountersSettings counters;
    GemsCounterSettings gemsCounter;
    RewardsAnimationSettings rewards;
    MultiplierCounterSettings multiplier;
    TransitionSettings transition;
    HealthBarsSettings healthBars;
    Zelmo::testing::TestContext* context = nullptr;
};

}  // namespace Game::test::hud
