/*
 * Checks which listeners a signal calls, in what order, and when two registrations count as the
 * same. Listeners append to one log owned by the fixture, so call order is a plain list
 * comparison. A listener can also run an extra action from inside its call, which lets the tests
 * add, remove, clear or invoke again while the signal is still walking its listeners.
 */
#include "framework/signals/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Zelmo;

namespace {

/// Records calls by name into a shared log; its members serve as callbacks.
struct Listener : Lifetime {
    Listener(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    std::string name;
    std::vector<std::string>& log;
    // Runs after the name is logged, so a listener that removes itself or clears the signal still
    // shows up in the log.
    std::function<void()> onCall;
    void Plain() {
        log.push_back(name);
        if (onCall) onCall();
    }
    void Typed(int v) {
        log.push_back(name + ":" + std::to_string(v));
        if (onCall) onCall();
    }
};

struct SignalTest : ::testing::Test {
    // Declared before the listeners because they keep a reference to it: members are built in this
    // order and destroyed in reverse.
    std::vector<std::string> log;
    Listener a{"a", log}, b{"b", log}, c{"c", log};
    Signal<> signal;
};

}  // namespace

TEST_F(SignalTest, CallsInOrderAndIgnoresDuplicates) {
    signal.Invoke();  // no listeners: nothing happens
    signal.AddListener({&a, &Listener::Plain});
    signal.AddListener({&b, &Listener::Plain});
    signal.AddListener({&a, &Listener::Plain});
    signal.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    signal.RemoveListener({&c, &Listener::Plain});  // not registered: nothing
    EXPECT_TRUE(signal.Has({&a, &Listener::Plain}));
    EXPECT_FALSE(signal.Has({&c, &Listener::Plain}));
}

TEST_F(SignalTest, OnceRunsOnceAndFirstRegistrationDecides) {
    signal.AddOnce({&a, &Listener::Plain});
    signal.AddListener({&b, &Listener::Plain});
    signal.AddListener({&c, &Listener::Plain});
    // The earlier permanent registration wins, so c is called by the second Invoke as well, while
    // a, added once, is gone by then.
    signal.AddOnce({&c, &Listener::Plain});  // already permanent
    signal.Invoke();
    signal.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "b", "c"}));
    EXPECT_FALSE(signal.Has({&a, &Listener::Plain}));
}

// Removing during the walk never makes the walk skip the listener that follows.
TEST_F(SignalTest, ChangesDuringInvoke) {
    struct Case {
        const char* what;
        std::function<void(SignalTest&)> duringA;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a removes itself", [](SignalTest& t) { t.signal.RemoveListener({&t.a, &Listener::Plain}); }, {"a", "b", "c"}},
        {"a removes b", [](SignalTest& t) { t.signal.RemoveListener({&t.b, &Listener::Plain}); }, {"a", "c"}},
        {"a adds c again: still one registration", [](SignalTest& t) { t.signal.AddListener({&t.c, &Listener::Plain}); }, {"a", "b", "c"}},
        {"a clears", [](SignalTest& t) { t.signal.Clear(); }, {"a"}},
    };
    for (const auto& testCase : cases) {
        signal.Clear();
        log.clear();
        // The listener that makes the change goes first, so b and c are still ahead of the walk
        // when it happens.
        signal.AddListener({&a, &Listener::Plain});
        signal.AddListener({&b, &Listener::Plain});
        signal.AddListener({&c, &Listener::Plain});
        a.onCall = [&] { testCase.duringA(*this); };
        signal.Invoke();
        // The action refers to this iteration's case, so it is taken off before the next one
        // starts.
        a.onCall = nullptr;
        EXPECT_EQ(log, testCase.expected) << testCase.what;
    }
}

TEST_F(SignalTest, ListenerAddedDuringInvokeIsCalledInTheSameInvoke) {
    signal.AddListener({&a, &Listener::Plain});
    // b is appended behind a while a is being called, and the walk goes on to reach it.
    a.onCall = [&] { signal.AddListener({&b, &Listener::Plain}); };
    signal.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SignalTest, TypedListenersRunFirstAndClearStopsBoth) {
    Signal<int> typed;
    typed.AddListener({&a, &Listener::Plain});
    typed.AddListener({&b, &Listener::Typed});
    typed.Invoke(7);
    // The plain listener was added first and still runs second: typed listeners go before plain
    // ones, whatever the order of registration.
    EXPECT_EQ(log, (std::vector<std::string>{"b:7", "a"}));

    log.clear();
    // Clearing from a typed listener also cancels the plain ones of the same Invoke, so a is
    // missing from the log.
    b.onCall = [&] { typed.Clear(); };
    typed.Invoke(8);
    EXPECT_EQ(log, (std::vector<std::string>{"b:8"}));
    EXPECT_EQ(typed.ListenerCount(), 0u);
    typed.Dispose();  // stays usable
    typed.AddListener({&c, &Listener::Typed});
    typed.Invoke(9);
    EXPECT_EQ(log.back(), "c:9");
}

TEST_F(SignalTest, DeadTargetsAreDroppedAndLambdasNeedAnOwner) {
    auto gone = std::make_unique<Listener>("gone", log);
    signal.AddListener({gone.get(), &Listener::Plain});
    int calls = 0;
    signal.AddListener({&a, [&calls] { ++calls; }});
    signal.AddListener({&a, [&calls] { calls += 10; }});  // another lambda: another registration
    // The target dies while still registered. Invoke must pass over it, and afterwards just the
    // two lambdas count: 1 + 10 gives 11.
    gone.reset();
    signal.Invoke();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(signal.ListenerCount(), 2u);
}

TEST_F(SignalTest, LambdasFromOneExpressionDifferByTheirCaptures) {
    std::vector<int64_t> picked;
    // The captures are a pointer and an integer, so two lambdas made here are the same listener
    // exactly when their items are equal.
    auto subscribe = [&](int64_t item) { signal.AddListener({&a, [sink = &picked, item] { sink->push_back(item); }}); };
    for (int64_t item : {0, 1, 2}) subscribe(item);  // one listener per item
    subscribe(1);                                    // the same captures again: already registered
    auto hold = [&](std::string tag) { signal.AddListener({&a, [tag, sink = &picked] { sink->push_back(-static_cast<int64_t>(tag.size())); }}); };
    hold("x");  // captures compared by address: each subscription is its own
    hold("x");
    Callback<> kept{&a, [tag = std::string("yy"), sink = &picked] { sink->push_back(-static_cast<int64_t>(tag.size())); }};
    signal.AddListener(kept);
    signal.AddListener(kept);  // a copy of one callback is the same listener
    signal.Invoke();
    // Three items, with the second 1 ignored; then -1 for each "x", and a single -2 for "yy"
    // although it was added twice. That makes six listeners, and five once kept is removed.
    EXPECT_EQ(picked, (std::vector<int64_t>{0, 1, 2, -1, -1, -2}));
    signal.RemoveListener(kept);
    EXPECT_EQ(signal.ListenerCount(), 5u);
}

TEST_F(SignalTest, ReentrantInvokeAndExceptionsKeepTheSignalConsistent) {
    int depth = 0;
    // The depth counter stops the recursion at one nested Invoke. The inner call logs b, then the
    // outer one goes on and logs b again.
    signal.AddListener({&a, [&] {
                            if (++depth == 1) signal.Invoke();
                        }});
    signal.AddListener({&b, &Listener::Plain});
    signal.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "b"}));

    log.clear();
    Signal<> throwing;
    throwing.AddOnce({&a, [] { throw std::runtime_error("boom"); }});
    throwing.AddListener({&b, &Listener::Plain});
    EXPECT_THROW(throwing.Invoke(), std::runtime_error);
    // The one-shot listener threw before it could be removed: it is still there, and so is the next.
    EXPECT_EQ(throwing.ListenerCount(), 2u);
    // It throws again because the one-shot is still registered, and b is not reached. Adding c
    // afterwards shows that the signal still takes listeners after two broken-off walks.
    EXPECT_THROW(throwing.Invoke(), std::runtime_error);
    throwing.AddListener({&c, &Listener::Plain});
    EXPECT_EQ(throwing.ListenerCount(), 3u);
}
