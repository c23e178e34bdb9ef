#include "framework/core/Factory.h"
#include "framework/core/FeatureBase.h"
#include "framework/popups/BasePopupController.h"
#include "framework/popups/PopupsController.h"
#include "tests/framework/core/ContextFixture.h"

#include <gtest/gtest.h>

using namespace Zelmo;
using namespace Zelmo::testing;

namespace {

// --- features ---

struct Flags {
    bool available = true;
};

class RecordingFeature : public FeatureBase {
public:
    void OnFeatureBinded() override { Log("binded"); }
    void OnFeatureDisabled() override { Log("disabled"); }
    void OnFeatureEnabled() override { Log("enabled"); }
    bool IsAvailable() override { return Context().GetInstance<Flags>().available; }

private:
    void Log(const char* what) { Context().GetInstance<Journal>().Add(what); }
};

struct PlainFeature : AbstractFeature {
    void OnFeatureEnabled() override { enabled = true; }
    bool enabled = false;
};

TEST(FeatureTest, HooksRunOnceInOrderAndUnavailableFeaturesStayListed) {
    for (bool available : {true, false}) {
        qv::World world(1);
        Journal journal;
        Flags flags{available};
        auto& context = world.CreateObject("Context").AddComponent<TestContext>();
        context.install = [&](TestContext& c) {
            c.BindInstance(journal);
            c.BindInstance(flags);
            c.BindFeature<RecordingFeature>();
            c.BindFeature<PlainFeature>();
        };
        world.Tick();
        EXPECT_EQ(journal.entries, (std::vector<std::string>{"binded", available ? "enabled" : "disabled"}));
        ASSERT_EQ(context.Features().size(), 2u);
        EXPECT_TRUE(dynamic_cast<PlainFeature&>(*context.Features()[1]).enabled);
        MvcContainer::ResetCrossContext();
    }
}

// --- commands ---

struct Amount {
    int value = 0;
};

class AddCommand : public Command<int> {
public:
    AddCommand(int& extra, Amount& amount, Journal& journal) : extra(extra), amount(amount), journal(journal) {}
    int& extra;
    Amount& amount;
    Journal& journal;

protected:
    void OnInitialized() override { journal.Add("init"); }
    int OnCommandRun() override {
        journal.Add("run");
        return amount.value + extra;
    }
    void OnDispose() override { journal.Add("dispose"); }
};

class FailingCommand : public Command<> {
public:
    explicit FailingCommand(Journal& journal) : journal(journal) {}
    Journal& journal;

protected:
    void OnCommandRun() override { throw std::runtime_error("no"); }
    void OnDispose() override { journal.Add("dispose"); }
};

class WaitCommand : public AsyncCommand<int> {
public:
    explicit WaitCommand(Journal& journal) : journal(journal) {}
    Journal& journal;

protected:
    qv::Task<int> OnCommandRunAsync() override { return Wait(); }
    void OnDispose() override { journal.Add("dispose"); }

private:
    static qv::Task<int> Wait() {
        co_await qv::NextTick();
        co_return 7;
    }
};

struct CommandTest : ContextFixture {
    TestContext& Ready() {
        auto& context = MakeContext([this](TestContext& c) {
            c.BindInstance(journal);
            c.BindInstance(amount);
            c.BindCommand<AddCommand>();
            c.BindCommand<FailingCommand>();
            c.BindCommand<WaitCommand>();
        });
        world.Tick();
        return context;
    }
    Amount amount{5};
};

TEST_F(CommandTest, ArgumentsLeadAndTheCommandIsDisposedAfterItsRun) {
    auto& root = Ready().RootController();
    EXPECT_EQ((root.RunCommand<AddCommand, int>(Arguments{3})), 8);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"init", "run", "dispose"}));
    auto command = root.CreateCommand<AddCommand>(Arguments{1});
    EXPECT_NE(command, root.CreateCommand<AddCommand>(Arguments{1}));  // a new object each time
}

TEST_F(CommandTest, AFailedRunLeavesTheCommandUndisposed) {
    auto& root = Ready().RootController();
    EXPECT_THROW(root.RunCommand<FailingCommand>(), std::runtime_error);
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(CommandTest, AsyncCommandsCompleteOnTheMainLoop) {
    auto& root = Ready().RootController();
    auto result = qv::StartTask(world.Routines(), root.RunCommandAsync<WaitCommand, int>());
    EXPECT_FALSE(result.IsDone());
    world.Tick();
    world.Tick();
    ASSERT_TRUE(result.IsDone());
    EXPECT_EQ(result.Result(), 7);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"dispose"}));
}

// --- factories ---

struct Gem : qv::Component {};

Gem& BuildGem(qv::Scene& scene, qv::GameObject* parent) {
    auto& o = scene.CreateObject("made", parent);
    return o.AddComponent<Gem>();
}

struct FactoryTest : ::testing::Test {
    qv::World world{1};
    qv::Scene& scene = world.CreateScene("Main");
    qv::GameObject& track = scene.CreateObject("Track");
    Factory<Gem> gems{Template<Gem>{"Gem", BuildGem}};
};

TEST_F(FactoryTest, CopiesComeBackFromThePoolReactivatedAndReset) {
    Gem& first = gems.Create(&track);
    EXPECT_EQ(first.Owner().Name(), "Gem");
    first.Owner().SetLocalPosition({1, 2, 3});
    first.Owner().SetLocalScale(qv::Vec3(4));
    EXPECT_EQ(scene.Find("Gem Pool"), nullptr);  // not made by Create
    gems.Dispose(first);
    EXPECT_FALSE(first.Owner().ActiveSelf());
    ASSERT_NE(scene.Find("Gem Pool"), nullptr);
    Gem& again = gems.Create(&track);
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.Owner().ActiveSelf());
    EXPECT_EQ(again.Owner().Parent(), &track);
    EXPECT_EQ(again.Owner().LocalPosition(), qv::Vec3(0));
    EXPECT_EQ(again.Owner().LocalScale(), qv::Vec3(1));

    gems.AutoActivate = false;
    gems.Dispose(again);
    EXPECT_FALSE(gems.Create(&track).Owner().ActiveSelf());
}

TEST_F(FactoryTest, ACopyGivenBackTwiceIsHandedOutOnce) {
    Gem& gem = gems.Create(&track);
    gems.Dispose(gem);
    gems.Dispose(gem);
    EXPECT_EQ(gems.PooledCount(), 1u);
    EXPECT_EQ(&gems.Create(&track), &gem);
    EXPECT_NE(&gems.Create(&track), &gem);
}

TEST_F(FactoryTest, FillAndCollectionsOfCopies) {
    gems.Fill(3);
    size_t objects = world.ObjectCount();
    for (int i = 0; i < 3; ++i) gems.Create(&track);
    EXPECT_EQ(world.ObjectCount(), objects);
    gems.Create(&track);
    EXPECT_EQ(world.ObjectCount(), objects + 1);

    std::vector<Gem*> list{&gems.Create(&track), &gems.Create(&track)};
    gems.Dispose(list);
    EXPECT_TRUE(list.empty());
    std::array<Gem*, 2> array{&gems.Create(&track), &gems.Create(&track)};
    gems.Dispose(array);
    EXPECT_EQ(array[0], nullptr);
    EXPECT_EQ(array[1], nullptr);
    EXPECT_EQ(gems.PooledCount(), 2u);
}

TEST_F(FactoryTest, CopiesDestroyedWhilePooledAreSkipped) {
    Gem& gem = gems.Create(&track);
    gems.Dispose(gem);
    gem.Owner().Destroy();
    world.Tick();
    Gem& fresh = gems.Create(&track);
    EXPECT_TRUE(fresh.Owner().ActiveSelf());
    EXPECT_EQ(gems.PooledCount(), 0u);
}

// --- mediators and context factory bindings ---

struct BadgeView : qv::Component {};

class BadgeMediator : public Controller {
public:
    BadgeMediator(Journal& journal, BadgeView& view) : view(view) { journal.Add("mediator"); }
    BadgeView& view;
};

struct NeedsGem {
    explicit NeedsGem(Gem& gem) : gem(gem) {}
    Gem& gem;
};

TEST_F(CommandTest, MediatorsAreBuiltPerViewAndFactoriesYieldCopies) {
    auto& object = world.CreateObject("Context");
    object.CreateChild("Badge1").AddComponent<BadgeView>();
    object.CreateChild("Badge2").AddComponent<BadgeView>();
    auto& context = object.AddComponent<TestContext>();
    context.install = [this](TestContext& c) {
        c.BindInstance(journal);
        c.BindMediator<BadgeMediator, BadgeView>();
        c.BindFactory<Gem>(Template<Gem>{"Gem", BuildGem});
        c.Bind<NeedsGem>().AsMultiply();
    };
    world.Tick();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"mediator", "mediator"}));
    const auto& children = context.RootController().Children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_NE(&dynamic_cast<BadgeMediator&>(*children[0]).view, &dynamic_cast<BadgeMediator&>(*children[1]).view);
    EXPECT_NE(&context.GetInstance<NeedsGem>().gem, &context.GetInstance<NeedsGem>().gem);
    EXPECT_EQ(context.GetInstance<NeedsGem>().gem.Owner().Name(), "Gem");

    auto& empty = world.CreateObject("Empty").AddComponent<TestContext>();
    empty.SetAutoInitialize(false);
    empty.install = [](TestContext& c) { c.BindMediator<BadgeMediator, BadgeView>(); };
    try {
        empty.Initialize();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "Can't find any components of type (anonymous namespace)::BadgeView in hierarchy.");
    }
    EXPECT_FALSE(empty.IsInitialized());
}

// --- a feature registering a popup ---

struct ShopView : qv::Component {};
class ShopPopup : public BasePopupController<> {
public:
    explicit ShopPopup(ShopView& view) : BasePopupController(view) {}

protected:
    void OnPopupShown() override {}
};
class ShopFeature : public FeatureBase {
public:
    void OnFeatureEnabled() override {
        Context().BindController<ShopPopup>().NonLazy();
        RegisterPopup<ShopPopup>("Shop");
    }
};

TEST_F(CommandTest, FeaturesRegisterTheirPopups) {
    PopupsControllerData data;
    auto& object = world.CreateObject("Context");
    object.CreateChild("Shop").AddComponent<ShopView>();
    auto& context = object.AddComponent<TestContext>();
    context.install = [&](TestContext& c) {
        c.BindInstance(data);
        c.BindFromHierarchy<ShopView>();
        c.Bind<IPopupsManager, PopupsController>();
        c.BindFeature<ShopFeature>();
    };
    world.Tick();
    auto& popups = context.GetInstance<IPopupsManager>();
    popups.ShowPopup("Shop");
    EXPECT_FALSE(popups.IsEmpty());
}

}  // namespace
