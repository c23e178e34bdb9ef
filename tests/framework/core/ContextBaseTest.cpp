#include "tests/framework/core/ContextFixture.h"

#include <gtest/gtest.h>

using namespace Zelmo;
using namespace Zelmo::testing;

namespace {

/// Logs every walk that reaches it, with the time it was given.
class Ticker : public Controller, public IUpdatable, public ILateUpdatable, public IFixedUpdatable {
public:
    explicit Ticker(Journal& journal) : journal(journal) {}
    Journal& journal;
    std::string label = "?";
    std::vector<float> deltas;
    int fixed = 0;
    void Update(float dt) override {
        deltas.push_back(dt);
        journal.Add(label + ".update");
    }
    void UpdateLate(float) override { journal.Add(label + ".late"); }
    void UpdateFixed() override { ++fixed; }

protected:
    void OnInitialized() override { journal.Add(label + ".init"); }
    void OnDispose() override { journal.Add(label + ".dispose"); }
    void OnApplicationResume() override { journal.Add(label + ".resume"); }
    void OnApplicationPause() override { journal.Add(label + ".pause"); }
};
struct LazyTicker : Ticker {
    using Ticker::Ticker;
};
struct OtherTicker : Ticker {
    using Ticker::Ticker;
};
struct HeldBack : Ticker {
    using Ticker::Ticker;
};

struct ContextBaseTest : ContextFixture {
    std::vector<std::string> startLog;
    TestContext& Ready() {
        auto& context = MakeContext([this](TestContext& c) {
            c.BindInstance(journal);
            c.BindController<LazyTicker>();
            c.BindController<HeldBack>().NonLazy();
            c.Bind<Ticker>().AsMultiply().NonLazy();
            c.Bind<OtherTicker>().AsMultiply().NonLazy();
        });
        context.log = &journal.entries;
        world.Tick();  // starts the context, then runs the tick's walks
        startLog = std::move(journal.entries);
        journal.entries.clear();
        Lazy(context).deltas.clear();
        Lazy(context).fixed = 0;
        return context;
    }
    LazyTicker& Lazy(TestContext& context) {
        return dynamic_cast<LazyTicker&>(*context.RootController().Children().at(0));
    }
};

}  // namespace

TEST_F(ContextBaseTest, InitialisationBuildsLazyControllersOnly) {
    auto& context = Ready();
    ASSERT_EQ(context.RootController().Children().size(), 1u);
    EXPECT_NE(dynamic_cast<LazyTicker*>(context.RootController().Children()[0].get()), nullptr);
    EXPECT_EQ(startLog, (std::vector<std::string>{"context.initialized", "?.init", "?.update", "?.late"}));
    EXPECT_THROW(context.Bind<Journal>(), ZelmoException);  // locked
    try {
        context.Initialize();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Context already initialized!");
    }
}

TEST_F(ContextBaseTest, FrameTimeIsCappedAndTheFixedWalkPassesNothing) {
    auto& context = Ready();
    auto& ticker = Lazy(context);
    context.FrameWalk(0.2f);
    context.FrameWalk(0.016f);
    EXPECT_EQ(ticker.deltas, (std::vector<float>{0.05f, 0.016f}));
    context.PhysicsStepWalk();
    EXPECT_EQ(ticker.fixed, 1);

    struct Case {
        float set, stored;
    };
    for (Case c : {Case{3, 1}, Case{-1, 0}, Case{0.1f, 0.1f}}) {
        context.SetMaxDeltaTime(c.set);
        EXPECT_EQ(context.MaxDeltaTime(), c.stored);
    }
}

TEST_F(ContextBaseTest, WalksRunInsideTheWorldTick) {
    auto& context = Ready();
    auto& ticker = Lazy(context);
    journal.entries.clear();
    world.Tick();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"?.update", "?.late"}));
    ASSERT_EQ(ticker.deltas.size(), 1u);
    EXPECT_FLOAT_EQ(ticker.deltas[0], static_cast<float>(qv::kTickSeconds));
    (void)context;
}

TEST_F(ContextBaseTest, DisabledOrPausedContextsDoNotUpdateButStillDispatch) {
    static const ZelmoEvent<> ping;
    auto& context = Ready();
    auto& ticker = Lazy(context);
    int heard = 0;
    ticker.AddListener(ping, {&ticker, [&heard] { ++heard; }});

    context.SetEnabled(false);
    world.Tick();
    context.SetEnabled(true);
    context.OnApplicationFocus(false);
    world.Tick();
    ticker.DispatchEvent(ping);
    EXPECT_TRUE(ticker.deltas.empty());
    EXPECT_EQ(heard, 1);

    journal.entries.clear();
    context.OnApplicationFocus(true);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"?.resume"}));
    world.Tick();
    // Nothing is owed for the paused ticks: one tick, one update of one tick's time.
    ASSERT_EQ(ticker.deltas.size(), 1u);
    EXPECT_FLOAT_EQ(ticker.deltas[0], static_cast<float>(qv::kTickSeconds));

    context.OnApplicationPause(true);
    world.Tick();
    context.OnApplicationPause(false);
    EXPECT_EQ(ticker.deltas.size(), 1u);

    context.SetIgnoreFocus(true);  // the editor
    context.OnApplicationFocus(false);
    world.Tick();
    EXPECT_EQ(ticker.deltas.size(), 2u);
}

TEST_F(ContextBaseTest, UpdateOrderFollowsAttachmentAndInactiveSubtreesAreSkipped) {
    auto& context = Ready();
    auto& root = context.RootController();
    Lazy(context).SetActive(false);
    auto& low = root.CreateController<Ticker>();
    low.label = "low";
    low.SetEventsPriority(ControllerEventPriority::Low);
    auto& high = root.CreateController<OtherTicker>();
    high.label = "high";
    high.SetEventsPriority(ControllerEventPriority::High);
    auto& nested = low.CreateController<Ticker>();
    nested.label = "low.child";

    journal.entries.clear();
    context.FrameWalk(0.01f);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"low.update", "high.update", "low.child.update"}));

    low.SetActive(false);
    journal.entries.clear();
    context.FrameWalk(0.01f);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"high.update"}));
    low.SetActive(true);
    journal.entries.clear();
    context.FrameWalk(0.01f);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"low.update", "high.update", "low.child.update"}));
}

TEST_F(ContextBaseTest, DestructionDisposesEachControllerOnceParentsFirst) {
    auto& context = Ready();
    auto& lazy = Lazy(context);
    lazy.label = "lazy";
    auto& child = lazy.CreateController<Ticker>();
    child.label = "child";
    journal.entries.clear();
    context.Owner().Destroy();
    world.Tick();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"lazy.dispose", "child.dispose", "context.dispose"}));
}

TEST_F(ContextBaseTest, AutoInitialiseOffWaitsForTheSubclass) {
    auto& context = MakeContext([](TestContext&) {});
    context.SetAutoInitialize(false);
    world.Tick();
    EXPECT_FALSE(context.IsInitialized());
    context.Initialize();
    EXPECT_TRUE(context.IsInitialized());
}

TEST_F(ContextBaseTest, LoadedScenesContextsBecomeChildrenUntilUnloaded) {
    auto& top = Ready();
    TestContext* loaded = nullptr;
    bool completed = false;
    top.LoadScene(
        "Level",
        [&](qv::Scene& scene) {
            auto& root = scene.CreateObject("LevelRoot");
            loaded = &root.CreateChild("Context").AddComponent<TestContext>();
        },
        [&] { completed = true; });
    for (int i = 0; i < 5 && !completed; ++i) world.Tick();
    ASSERT_TRUE(completed);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ParentContext(), &top);
    EXPECT_TRUE(loaded->IsInitialized());

    world.Routines().Start(top.UnloadSceneAsync("Level"));
    EXPECT_EQ(loaded->ParentContext(), nullptr);
    EXPECT_TRUE(top.ChildContexts().empty());
    for (int i = 0; i < 3; ++i) world.Tick();
    EXPECT_EQ(world.FindScene("Level"), nullptr);
}

TEST_F(ContextBaseTest, AContextDestroyedBeforeItsSceneIsUnloadedIsForgotten) {
    auto& top = Ready();
    TestContext* loaded = nullptr;
    bool completed = false;
    top.LoadScene(
        "Level", [&](qv::Scene& scene) { loaded = &scene.CreateObject("Context").AddComponent<TestContext>(); },
        [&] { completed = true; });
    for (int i = 0; i < 5 && !completed; ++i) world.Tick();
    ASSERT_TRUE(completed);
    loaded->Owner().Destroy();
    world.Tick();  // the object is freed at the end of the tick
    EXPECT_TRUE(top.ChildContexts().empty());
    // Releasing the scene's contexts must not touch the freed one.
    world.Routines().Start(top.UnloadSceneAsync("Level"));
    for (int i = 0; i < 3; ++i) world.Tick();
    EXPECT_EQ(world.FindScene("Level"), nullptr);
}

TEST_F(ContextBaseTest, TheRootStaysReachableWhileTheTreeIsDisposed) {
    struct RootReader : Controller {
        explicit RootReader(Journal& journal) : journal(journal) {}
        Journal& journal;
        void OnDispose() override {
            journal.Add("root has " + std::to_string(Context()->RootController().Children().size()));
        }
    };
    auto& context = MakeContext([this](TestContext& c) {
        c.BindInstance(journal);
        c.BindController<RootReader>();
    });
    world.Tick();
    context.Owner().Destroy();
    world.Tick();
    // Disposing the root detaches its children before they are disposed.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"root has 0"}));
}

