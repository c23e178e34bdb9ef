/*
 * Drives a popup manager through a test context and reads the order of its effects from one shared
 * journal. The popups write their shown and closed hooks there and Watcher writes the manager's
 * events, so one list comparison checks both what happened and when. SetUp binds and registers the
 * popups, builds their inactive views, ticks once and then empties the journal, so a test sees
 * just the entries it caused. Log lines are caught through a sink, which is how refused requests
 * are checked.
 */
#include "framework/popups/BasePopupController.h"
#include "framework/popups/PopupsController.h"
#include "framework/popups/PopupsEvents.h"
#include "tests/framework/core/ContextFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Zelmo;
using namespace Zelmo::testing;

namespace {

struct PopupView : qv::Component {};
struct ViewA : PopupView {};
struct ViewB : PopupView {};
struct ViewC : PopupView {};
struct ViewData : PopupView {};

/// A popup without data that logs its hooks and activates its view when shown.
template <class View>
class LoggingPopup : public BasePopupController<> {
public:
    LoggingPopup(View& view, Journal& journal) : BasePopupController(view), view(view), journal(journal) {}
    View& view;
    Journal& journal;

protected:
    void OnPopupShown() override {
        view.Owner().SetActive(true);
        journal.Add(Type() + ".shown");
    }
    // Notes whether the view is still on when the hook runs. A shown popup gives "view on", so its
    // view goes off after this hook; one that was still waiting gives "view off".
    void OnPopupHidden() override { journal.Add(Type() + ".closed(view " + (view.Owner().ActiveSelf() ? "on" : "off") + ")"); }
};
using PopupA = LoggingPopup<ViewA>;
using PopupB = LoggingPopup<ViewB>;
using PopupC = LoggingPopup<ViewC>;

struct Reward {
    int gems = 0;
};
class RewardPopup : public BasePopupController<Reward> {
public:
    RewardPopup(ViewData& view, Journal& journal) : BasePopupController(view), journal(journal) {}
    Journal& journal;

protected:
    // The data arrives as a Reward, already unpacked from the std::any of the request: 40 gems
    // become "reward 40".
    void OnPopupShown(Reward data) override { journal.Add("reward " + std::to_string(data.gems)); }
};

/// Listens to the manager's events.
class Watcher : public Controller {
public:
    explicit Watcher(Journal& journal) : journal(journal) {
        AddListener(PopupsEvents::Show, {this, [this](const std::string& n) { this->journal.Add("Show " + n); }});
        AddListener(PopupsEvents::Hide, {this, [this](const std::string& n) { this->journal.Add("Hide " + n); }});
        AddListener(PopupsEvents::Hidden, {this, [this](const std::string& n) { this->journal.Add("Hidden " + n); }});
    }
    Journal& journal;
};

// Stands in for a hide animation that is over after two world ticks.
qv::Routine TwoTicks() { co_await qv::NextTick(2); }

struct PopupsTest : ContextFixture {
    void SetUp() override {
        ContextFixture::SetUp();
        sink = qv::Log::AddSink([this](qv::LogLevel, std::string_view m) { logged.emplace_back(m); });
        auto& context = MakeContext([this](TestContext& c) {
            c.BindInstance(journal);
            c.BindInstance(data);
            c.BindFromHierarchy<ViewA>();
            c.BindFromHierarchy<ViewB>();
            c.BindFromHierarchy<ViewC>();
            c.BindFromHierarchy<ViewData>();
            c.Bind<IPopupsManager, PopupsController>();
            c.BindController<Watcher>();
            c.BindController<PopupA>().NonLazy();
            c.BindController<PopupB>().NonLazy();
            c.BindController<PopupC>().NonLazy();
            c.BindController<RewardPopup>().NonLazy();
            data.RegisterPopup<PopupA>("A");
            data.RegisterPopup<PopupB>("B");
            data.RegisterPopup<PopupC>("C");
            data.RegisterPopup<RewardPopup>("Reward");
            data.RegisterPopup<PopupB>("A");  // twice: the first class stays
        });
        // The views hang below the context's owner, where the hierarchy bindings look, and must be
        // there before the tick that follows. They start inactive, so a view that is on was turned
        // on by its popup.
        for (auto* name : {"A", "B", "C", "Reward"}) {
            auto& o = context.Owner().CreateChild(name);
            o.SetActive(false);
            if (std::string(name) == "A") views[0] = &o.AddComponent<ViewA>();
            if (std::string(name) == "B") views[1] = &o.AddComponent<ViewB>();
            if (std::string(name) == "C") views[2] = &o.AddComponent<ViewC>();
            if (std::string(name) == "Reward") o.AddComponent<ViewData>();
        }
        world.Tick();
        popups = &context.GetInstance<IPopupsManager>();
        journal.entries.clear();
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go first; a later log line would otherwise
        // write into a destroyed object.
        qv::Log::RemoveSink(sink);
        ContextFixture::TearDown();
    }
    // FindPopup belongs to the concrete controller, hence the cast, which throws if another
    // manager is bound. The result is dereferenced directly, so pass one of the four names
    // registered in SetUp.
    AbstractPopupController& Popup(const char* name) {
        return *dynamic_cast<PopupsController&>(*popups).FindPopup(name);
    }
    bool ViewOn(int i) const { return views[i]->Owner().ActiveSelf(); }

    PopupsControllerData data;
    IPopupsManager* popups = nullptr;
    PopupView* views[3] = {};
    std::vector<std::string> logged;
    int sink = 0;
};

}  // namespace

TEST_F(PopupsTest, RegisteringANameTwiceKeepsTheFirstClass) {
    EXPECT_NE(dynamic_cast<PopupA*>(&Popup("A")), nullptr);
    // Five registrations under four names leave four types.
    EXPECT_EQ(data.RegisteredTypes().size(), 4u);
}

TEST_F(PopupsTest, PlainRequestsShowOneAfterAnother) {
    popups->ShowPopup("A");
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"A.shown", "Show A"}));
    popups->ShowPopup("B");
    popups->ShowPopup("C");
    EXPECT_EQ(Popup("B").State(), PopupState::Requested);
    journal.entries.clear();
    Popup("A").HidePopup();
    // One HidePopup call runs the whole sequence without a tick: the Hide event, the hook while
    // the view is on, the Hidden event, and then the next in the queue, whose hook comes before
    // its Show event.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Hide A", "A.closed(view on)", "Hidden A", "B.shown", "Show B"}));
    EXPECT_FALSE(ViewOn(0));
    Popup("B").HidePopup();
    EXPECT_TRUE(Popup("C").IsPopupShown());
    Popup("C").HidePopup();
    EXPECT_TRUE(popups->IsEmpty());
}

TEST_F(PopupsTest, ADoubleRequestOpensOnePopup) {
    popups->ShowPopup("A");
    popups->ShowPopup("A");
    // Asking for it on top does not get round the check: a popup that is already queued is refused
    // either way.
    popups->ShowPopupAdditive("A");
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "A.shown"), 1);
    EXPECT_EQ(logged.back(), "<color=yellow>[PopupsController] Trying to show \"A\" popup twice.</color>");
}

TEST_F(PopupsTest, AdditivePopupsGoOnTopAndTheQueueWaitsForTheFront) {
    popups->ShowPopup("A");
    popups->ShowPopupAdditive("B");
    EXPECT_TRUE(Popup("A").IsPopupShown());
    EXPECT_TRUE(Popup("B").IsPopupShown());
    Popup("B").HidePopup();
    EXPECT_TRUE(ViewOn(0));
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "A.shown"), 1);  // not shown again

    // The one below closes first: it stays queued, closed, until the one on top goes.
    popups->ShowPopupAdditive("B");
    // B is on top of A here. A closes but keeps its place behind B, so the manager is not empty
    // and a new request for A still counts as a second one. Closing B then removes both.
    Popup("A").HidePopup();
    EXPECT_EQ(Popup("A").State(), PopupState::Closed);
    EXPECT_FALSE(popups->IsEmpty());
    popups->ShowPopup("A");
    EXPECT_NE(logged.back().find("Trying to show \"A\" popup twice."), std::string::npos);
    Popup("B").HidePopup();
    EXPECT_TRUE(popups->IsEmpty());
}

TEST_F(PopupsTest, TypedPopupsCheckTheirData) {
    popups->ShowPopup("Reward", Reward{40});
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"reward 40", "Show Reward"}));
    Popup("Reward").HidePopup();

    struct Case {
        const char* what;
        std::any data;
    };
    // An empty std::any and one that holds a string fail alike: the error is logged, nothing is
    // queued and no Show event goes out.
    for (auto& c : {Case{"none", {}}, Case{"another type", std::string("40")}}) {
        journal.entries.clear();
        popups->ShowPopup("Reward", c.data);
        EXPECT_EQ(logged.back(), "<color=red>[RewardPopup] Popup requires argument of type Reward.</color>") << c.what;
        EXPECT_TRUE(popups->IsEmpty()) << c.what;
        EXPECT_TRUE(journal.entries.empty()) << c.what;
    }
}

TEST_F(PopupsTest, ClearClosesEverythingWithoutEvents) {
    popups->ShowPopup("A");
    popups->ShowPopup("B");
    popups->ShowPopup("C");
    journal.entries.clear();
    popups->Clear();
    // B and C were still waiting, so their views are off, yet their closed hooks run too. The
    // missing Hide and Hidden entries show that Clear sends no events.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"A.closed(view on)", "B.closed(view off)", "C.closed(view off)"}));
    EXPECT_TRUE(popups->IsEmpty());
    EXPECT_FALSE(ViewOn(0));
    popups->ShowPopup("B");
    EXPECT_TRUE(Popup("B").IsPopupShown());
}

TEST_F(PopupsTest, UnknownNamesAreRefused) {
    popups->ShowPopup("Nope");
    EXPECT_EQ(logged.back(), "<color=red>[PopupsController] Popup with type \"Nope\" is not registered</color>");
    EXPECT_TRUE(popups->IsEmpty());
}

TEST_F(PopupsTest, AnimatedHideKeepsTheQueueUntilTheAnimationEnds) {
    popups->ShowPopup("A");
    popups->ShowPopup("B");
    journal.entries.clear();
    Popup("A").HidePopup(TwoTicks());
    // Hide goes out at once, but the popup counts as shown until the routine ends. The first tick
    // changes nothing; the second runs the rest of the sequence and brings up B.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Hide A"}));
    EXPECT_TRUE(Popup("A").IsPopupShown());
    world.Tick();
    EXPECT_FALSE(Popup("B").IsPopupShown());
    world.Tick();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Hide A", "A.closed(view on)", "Hidden A", "B.shown", "Show B"}));
}

TEST_F(PopupsTest, HidingAClosedPopupRunsTheSequenceAgain) {
    popups->ShowPopup("A");
    Popup("A").HidePopup();
    journal.entries.clear();
    Popup("A").HidePopup();
    // The state is not checked before hiding, so listeners must cope with a second Hide and Hidden
    // pair. The view was already off this time.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Hide A", "A.closed(view off)", "Hidden A"}));
}
