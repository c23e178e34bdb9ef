/*
 * Builds small trees of controllers inside a live context, dispatches events through them and
 * compares the exact order of entries left in a shared journal. A typical test gets an initialised
 * context, hangs labelled probes under its root controller, clears the journal to drop what their
 * creation logged, then dispatches and checks. The order of entries is the main evidence: it shows
 * who heard an event, in what sequence, and which lifecycle hooks ran in between. The later tests
 * cover errors, cross-context events, delayed calls and the version counter of the tree.
 */
#include "tests/framework/core/ContextFixture.h"

#include <gtest/gtest.h>

using namespace Zelmo;
using namespace Zelmo::testing;

namespace {

// Listener and dispatcher are matched by event identity, not by payload type, so both sides must
// name the same constant. Ping and Broadcast carry no payload and are still two different events.
struct Events {
    static inline const ZelmoEvent<> Ping;
    static inline const ZelmoEvent<int> Count;
    static inline const ZelmoEvent<std::string> Name;
    static inline const ZelmoEvent<> Broadcast = ZelmoEvent<>().CrossContext();
};

/// A controller that logs what it hears, and can be told what to do when it hears Ping.
class Probe : public Controller {
public:
    // Subscribing in the constructor lets a probe hear events as soon as it is attached. Ping and
    // Broadcast share a handler, so both log the bare label, while Count logs "label:n".
    explicit Probe(Journal& journal) : journal(journal) {
        AddListener(Events::Ping, {this, &Probe::OnPing});
        AddListener(Events::Count, {this, &Probe::OnCount});
        AddListener(Events::Broadcast, {this, &Probe::OnPing});
    }
    // Filled by the container from the bound journal instance, so probes of different contexts can
    // write to one list.
    Journal& journal;
    // Stays "?" while the creation hooks run, because a test can set it only after the controller
    // has been returned.
    std::string label = "?";
    std::function<void(Probe&)> onPing;

    // Logs before running the hook, so the label comes ahead of whatever the hook causes, even if
    // it throws. The hook runs last because it may dispose this very probe.
    void OnPing() {
        journal.Add(label);
        if (onPing) onPing(*this);
    }
    void OnCount(int n) { journal.Add(label + ":" + std::to_string(n)); }

protected:
    void OnInitialized() override { journal.Add(label + ".init"); }
    void OnEnabled() override { journal.Add(label + ".enabled"); }
    void OnDisabled() override { journal.Add(label + ".disabled"); }
    void OnDispose() override { journal.Add(label + ".dispose"); }
};

// BindController lets a type be held once at a time, so siblings in one context each need a type
// of their own.
struct ProbeA : Probe {
    using Probe::Probe;
};
struct ProbeB : Probe {
    using Probe::Probe;
};
struct ProbeC : Probe {
    using Probe::Probe;
};
struct ProbeD : Probe {
    using Probe::Probe;
};

struct ControllerTest : ContextFixture {

    /// A context with four probe types bound NonLazy, so tests attach them as they need.
    TestContext& Ready() {
        // The lambda runs later, when the context initialises. It may capture the fixture because
        // the fixture outlives the context.
        auto& context = MakeContext([this](TestContext& c) {
            c.BindInstance(journal);
            c.BindController<ProbeA>().NonLazy();
            c.BindController<ProbeB>().NonLazy();
            c.BindController<ProbeC>().NonLazy();
            c.Bind<ProbeD>().AsMultiply().NonLazy();
        });
        // This tick initialises the context, so the root controller is ready when a test starts
        // adding children.
        world.Tick();
        EXPECT_TRUE(context.IsInitialized());
        return context;
    }

    // Label and priority are set once the child is already attached. Creation therefore logs
    // "?.init" and "?.enabled", which is why tests clear the journal after building the tree, and
    // setting the priority reorders a child already in place.
    template <class T>
    T& Child(Controller& parent, const char* label, ControllerEventPriority p = ControllerEventPriority::Regular) {
        auto& c = parent.CreateController<T>();
        c.label = label;
        c.SetEventsPriority(p);
        return c;
    }
};

}  // namespace

// The event is dispatched from the deepest controller, yet the walk starts at the root of the tree
// and goes depth first.
TEST_F(ControllerTest, ChildrenHearEventsInPriorityOrderAfterTheirParent) {
    auto& root = Ready().RootController();
    auto& a = Child<ProbeA>(root, "a");
    Child<ProbeB>(root, "b", ControllerEventPriority::Low);
    Child<ProbeC>(root, "c", ControllerEventPriority::High);
    auto& d = Child<ProbeD>(a, "a.d");
    journal.entries.clear();
    d.DispatchEvent(Events::Ping);
    // High c comes first, then Regular a with its whole subtree, then Low b. A child's place is
    // relative to its siblings, so a.d precedes b.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"c", "a", "a.d", "b"}));

    // Raising b to High puts it after the High one already there.
    root.Children()[2]->SetEventsPriority(ControllerEventPriority::High);
    // The children list is itself kept in priority order (c, a, b), which is why index 2 was b.
    journal.entries.clear();
    a.DispatchEvent(Events::Count, 3);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"c:3", "b:3", "a:3", "a.d:3"}));
}

// Priority outranks the requested index: index 0 places the new child ahead of others of its own
// priority at most, not ahead of a High one.
TEST_F(ControllerTest, InsertedAtIndexZeroStillWalksAfterHighSiblings) {
    auto& root = Ready().RootController();
    Child<ProbeA>(root, "high", ControllerEventPriority::High);
    auto& inserted = root.CreateControllerAt<ProbeB>(0);
    inserted.label = "regular";
    journal.entries.clear();
    root.DispatchEvent(Events::Ping);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"high", "regular"}));
}

// Changing the tree from a listener never makes the walk skip a sibling that is still there.
TEST_F(ControllerTest, TreeChangesDuringDispatch) {
    // The action runs inside a's Ping handler, while the root is still walking its children.
    struct Case {
        const char* what;
        std::function<void(Probe& a, Probe& b, Probe& c, Controller& root)> duringA;
        std::vector<std::string> expected;
    };
    // Each case starts from siblings a, b and c of equal priority. Detaching writes no entry,
    // whereas disposing and deactivating log their hook at once, before the walk moves on. That is
    // why "c.disabled" stands ahead of "b".
    const std::vector<Case> cases = {
        {"a disposes itself", [](Probe& a, Probe&, Probe&, Controller&) { a.Dispose(); }, {"a", "a.dispose", "b", "c"}},
        {"a detaches itself", [](Probe& a, Probe&, Probe&, Controller&) { a.RemoveFromParentController(); }, {"a", "b", "c"}},
        {"a detaches b", [](Probe&, Probe& b, Probe&, Controller& root) { root.RemoveController(b); }, {"a", "c"}},
        {"a disposes b", [](Probe&, Probe& b, Probe&, Controller&) { b.Dispose(); }, {"a", "b.dispose", "c"}},
        {"a deactivates c", [](Probe&, Probe&, Probe& c, Controller&) { c.SetActive(false); }, {"a", "c.disabled", "b"}},
    };
    for (const auto& testCase : cases) {
        auto& context = Ready();
        auto& root = context.RootController();
        auto& a = Child<ProbeA>(root, "a");
        auto& b = Child<ProbeB>(root, "b");
        auto& c = Child<ProbeC>(root, "c");
        // Captures locals by reference, which is sound because the hook fires only in the dispatch
        // below, within the same iteration.
        a.onPing = [&](Probe&) { testCase.duringA(a, b, c, root); };
        journal.entries.clear();
        root.DispatchEvent(Events::Ping);
        EXPECT_EQ(journal.entries, testCase.expected) << testCase.what;
        // Takes this case's context down before the next one is made. Entries logged by the
        // teardown are dropped by the next clear.
        context.Owner().Destroy();
        world.Tick();
    }
}

// Children are visited after their parent's handler returns, so a child added in that handler is
// still reached.
TEST_F(ControllerTest, ChildCreatedByAListenerHearsTheSameEvent) {
    auto& root = Ready().RootController();
    auto& parent = Child<ProbeA>(root, "parent");
    parent.onPing = [&](Probe& self) {
        // The guard matters on a second Ping, which would otherwise ask for another ProbeB while
        // the first is held.
        if (self.Children().empty()) Child<ProbeB>(self, "child");
    };
    journal.entries.clear();
    root.DispatchEvent(Events::Ping);
    // The hooks log "?" because they run inside creation. By the time the walk reaches the child,
    // its label is set.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"parent", "?.init", "?.enabled", "child"}));
}

TEST_F(ControllerTest, InactiveControllersAndTheirSubtreesHearNothing) {
    auto& root = Ready().RootController();
    auto& a = Child<ProbeA>(root, "a");
    Child<ProbeB>(a, "a.b");
    a.SetActive(false);
    a.SetActive(false);  // the current value: no hook
    journal.entries.clear();
    root.DispatchEvent(Events::Ping);
    EXPECT_TRUE(journal.entries.empty());
    a.SetActive(true);
    root.DispatchEvent(Events::Ping);
    // Only a logs the enabled hook. Its child was silent through its parent and was not switched
    // off itself, so it simply hears events again.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"a.enabled", "a", "a.b"}));
}

TEST_F(ControllerTest, InitialisationOrderAndDuplicateSubscription) {
    auto& root = Ready().RootController();
    journal.entries.clear();
    auto& a = Child<ProbeA>(root, "a");  // the root is initialised: a is initialised on attach
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"?.init", "?.enabled"}));
    a.Initialize();  // again: nothing
    // Same target and same method as the subscription made in the constructor, so it must not lead
    // to a second call.
    a.AddListener(Events::Ping, {&a, &Probe::OnPing});
    journal.entries.clear();
    root.DispatchEvent(Events::Ping);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"a"}));
    // Ids are handed out in sequence, and a directly follows the root.
    EXPECT_EQ(root.Id() + 1, a.Id());
}

TEST_F(ControllerTest, TreeErrors) {
    auto& context = Ready();
    auto& other = MakeContext([](TestContext&) {}, "Other");
    world.Tick();
    auto& a = Child<ProbeA>(context.RootController(), "a");
    // A controller that sits in one context's tree can't be added to another's.
    EXPECT_THROW(other.RootController().AddController(a), std::logic_error);
    try {
        a.SetContext(other);
        FAIL();
    } catch (const ZelmoException& e) {
        EXPECT_STREQ(e.what(), "[ProbeA] Context is already assigned!");
    }
    // Derives from Controller but has no binding, so creation fails on the missing binding.
    struct Unbound : Controller {};
    try {
        a.CreateController<Unbound>();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "There is no bindings for Unbound.");
    }
    try {
        // Journal is bound in this context and is still refused, because the type asked for must
        // derive from Controller.
        a.CreateController(typeid(Journal));
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Type Journal is not Controller.");
    }
    std::vector<std::string> logged;
    // A second Dispose logs a message instead of throwing. The sink writes to a local vector, so
    // it has to be removed before that vector goes out of scope.
    int sink = qv::Log::AddSink([&](qv::LogLevel, std::string_view m) { logged.emplace_back(m); });
    a.Dispose();
    a.Dispose();
    qv::Log::RemoveSink(sink);
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back(), "<color=yellow>[ProbeA] Controller is already disposed.</color>");
}

// BindController gives the type to one holder at a time, and Dispose hands it back. The object
// itself survives, so an old reference to a disposed controller may refer to one that is in use
// again.
TEST_F(ControllerTest, DisposingFreesTheUniqueBinding) {
    auto& root = Ready().RootController();
    auto& a = root.CreateController<ProbeA>();
    EXPECT_THROW(root.CreateController<ProbeA>(), ZelmoException);
    a.Dispose();
    EXPECT_EQ(&root.CreateController<ProbeA>(), &a);  // the same single object
}

TEST_F(ControllerTest, CrossContextEventsReachEveryContextPlainOnesStayHome) {
    auto& top = Ready();
    // Both contexts bind ProbeA, and each can hold one, since the limit applies per container.
    // Sharing the journal puts the entries of both in one order.
    auto& child = MakeContext([this](TestContext& c) {
        c.BindInstance(journal);
        c.BindController<ProbeA>().NonLazy();
    }, "Child");
    world.Tick();
    top.AddChildContext(child);
    Child<ProbeA>(top.RootController(), "top");
    auto& inChild = Child<ProbeA>(child.RootController(), "child");
    journal.entries.clear();
    inChild.DispatchEvent(Events::Broadcast);
    // Sent from the child context, the event still reaches the parent context first.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"top", "child"}));
    journal.entries.clear();
    inChild.DispatchEvent(Events::Ping);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"child"}));
}

// Each newly built event gets its own identity, even with an equal payload type, while a copy
// keeps the identity of its source.
TEST_F(ControllerTest, EventIdentitiesAreUniqueWhateverTheirPayload) {
    const ZelmoEvent<int> first;
    const ZelmoEvent<std::string> second;
    EXPECT_NE(first.Hash(), second.Hash());
    EXPECT_NE(Events::Ping.Hash(), Events::Broadcast.Hash());
    const ZelmoEvent<int> copy = first;
    EXPECT_EQ(copy.Hash(), first.Hash());
}

TEST_F(ControllerTest, PayloadsConvertToTheEventsType) {
    auto& root = Ready().RootController();
    auto& probe = Child<ProbeA>(root, "p");
    probe.AddListener(Events::Name, {&probe, [this](const std::string& name) { journal.Add(name); }});
    journal.entries.clear();
    probe.DispatchEvent(Events::Name, "Win");  // the event's type decides, not the argument's
    // The char becomes an int before delivery, so the handler logs 65, the code of 'A'.
    probe.DispatchEvent(Events::Count, 'A');
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Win", "p:65"}));
}

TEST_F(ControllerTest, TrackedDelayedCallsStopWithTheControllerOthersDoNot) {
    auto& root = Ready().RootController();
    auto& a = Child<ProbeA>(root, "a");
    int tracked = 0, untracked = 0, nextFrame = 0;
    // Of the four calls started here, the plain delayed call and the delayed dispatch are tracked,
    // hence a count of 2. The form that takes an argument and the next-frame call are not, so
    // StopAllRoutines leaves them running.
    a.DelayedCall(0.01f, [&] { ++tracked; });
    a.DelayedCall<int>(0.01f, [&](int n) { untracked += n; }, 2);
    a.NextFrameCall([&] { ++nextFrame; });
    a.DispatchEventWithDelay(0.01f, Events::Count, 4);
    EXPECT_EQ(a.RunningRoutineCount(), 2u);
    a.StopAllRoutines();
    world.Tick();
    world.Tick();
    EXPECT_EQ(tracked, 0);
    // The value is the argument 2 added once, not two calls.
    EXPECT_EQ(untracked, 2);
    EXPECT_EQ(nextFrame, 1);
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "a:4"), 0);

    // Stopping everything does not close the controller to new calls. This one is ended by Dispose
    // instead.
    a.DelayedCallUnscaled(0.01f, [&] { ++tracked; });
    a.Dispose();
    world.Tick();
    EXPECT_EQ(tracked, 0);
}

TEST_F(ControllerTest, RoutinesAreTrackedUntilTheyEnd) {
    auto& root = Ready().RootController();
    auto& a = Child<ProbeA>(root, "a");
    auto handle = a.DelayedCall(0.01f, [] {});
    // The first routine since the fixture reset the ids, so numbering starts at 0.
    EXPECT_EQ(handle->Id(), 0);
    EXPECT_FALSE(handle->IsFinished());
    EXPECT_NE(handle->Enumerator(), nullptr);
    // One tick outlasts the 0.01 delay. The handle remains usable after the end, but its
    // enumerator is gone.
    world.Tick();
    EXPECT_TRUE(handle->IsFinished());
    EXPECT_EQ(handle->Enumerator(), nullptr);
    EXPECT_EQ(a.RunningRoutineCount(), 0u);
    a.StopRoutine(handle);  // already ended: nothing
}

TEST_F(ControllerTest, ListenerErrorsReachTheDispatcherAndStopTheWalk) {
    auto& root = Ready().RootController();
    auto& a = Child<ProbeA>(root, "a");
    Child<ProbeB>(root, "b");
    a.onPing = [](Probe&) { throw std::runtime_error("listener failed"); };
    journal.entries.clear();
    EXPECT_THROW(root.DispatchEvent(Events::Ping), std::runtime_error);
    // The label was logged before the hook threw, and b was not reached.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"a"}));
    a.onPing = nullptr;
    root.DispatchEvent(Events::Ping);  // the tree is intact
    // The journal was not cleared in between: the first "a" is from the failed dispatch, the other
    // two entries from the complete one.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"a", "a", "b"}));
}

// A search of the tree may be kept while the version stands: every way a controller joins or leaves it moves
// the version, and an event that changes nothing leaves it.
TEST_F(ControllerTest, TheTreeVersionMovesWithEveryChildGainedOrLost) {
    auto& root = Ready().RootController();
    // Remembers the version seen at the last call, so each check covers only what happened since
    // the one before.
    auto moved = [last = Controller::TreeVersion()]() mutable {
        const bool changed = Controller::TreeVersion() != last;
        last = Controller::TreeVersion();
        return changed;
    };
    auto& a = Child<ProbeA>(root, "a");
    EXPECT_TRUE(moved()) << "created";
    auto& d = Child<ProbeD>(a, "a.d");
    EXPECT_TRUE(moved()) << "created deeper down";
    root.DispatchEvent(Events::Ping);
    EXPECT_FALSE(moved()) << "an event alone";
    d.RemoveFromParentController(false);
    EXPECT_TRUE(moved()) << "removed";
    // The child is already detached, so this change comes from a leaving the root.
    a.Dispose();
    EXPECT_TRUE(moved()) << "disposed";
}
