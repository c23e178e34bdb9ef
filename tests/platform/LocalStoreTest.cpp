/*
 * Checks the local store from start to restore: when it answers, how a purchase ends and what is
 * delivered again after a restart. Listen connects a store to a Heard, which records completed,
 * failed and deferred purchases. A test then calls Initialize, lets the configured delay pass,
 * buys, and compares the records. Resetting services and calling Start again plays the part of
 * closing and reopening the game, with unfinished purchases carried across.
 */
#include "tests/platform/ServicesFixture.h"

using namespace qv;
using namespace qv::platform;
using namespace qv::platform::testing;

namespace {
// What the store reported, in order of arrival. The answer field goes the other way: it is what
// the game tells the store about each delivered purchase.
struct Heard {
    std::vector<std::string> completed, deferred;
    std::vector<PurchaseFailure> failures;
    PurchaseAnswer answer = PurchaseAnswer::Complete;
};

// The callbacks hold a reference to heard, so it must outlive any delivery, and a change to
// heard.answer counts from the next one.
void Listen(Store& store, Heard& heard) {
    store.processPurchase = [&heard](const std::string& id) {
        heard.completed.push_back(id);
        return heard.answer;
    };
    store.onPurchaseFailed.Subscribe([&heard](std::string, PurchaseFailure f) { heard.failures.push_back(f); });
    store.onPurchaseDeferred.Subscribe([&heard](std::string id) { heard.deferred.push_back(id); });
}
}  // namespace

TEST_F(ServicesTest, StoreStartsOnALaterTickAndRefusesBeforeThat) {
    auto& s = Start(R"({"store": {"delaySeconds": 0.1}})");
    Heard heard;
    Listen(s.GetStore(), heard);
    int initialized = 0;
    s.GetStore().onInitialized.Subscribe([&] { ++initialized; });
    s.GetStore().Buy("noads");
    s.GetStore().Initialize({{"noads", ProductKind::NonConsumable}});
    EXPECT_EQ(initialized, 0);
    Ticks(1);
    // One tick is enough for the refusal, which does not wait for the 0.1-second start.
    EXPECT_EQ(heard.failures, std::vector{PurchaseFailure::NotInitialized});
    Seconds(0.2);
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(s.GetStore().IsInitialized());
    ASSERT_TRUE(s.GetStore().Price("noads"));
    EXPECT_EQ(s.GetStore().Price("noads")->currency, "USD");
    // A product left out of Initialize has no price.
    EXPECT_FALSE(s.GetStore().Price("vip"));
}

TEST_F(ServicesTest, PurchaseOutcomesAfterTheSheetIsConfirmed) {
    struct Case {
        const char* outcome;
        std::vector<std::string> completed;
        std::vector<PurchaseFailure> failures;
        size_t deferred;
    };
    const Case cases[] = {
        {"success", {"noads"}, {}, 0},
        {"cancel", {}, {PurchaseFailure::UserCancelled}, 0},
        {"fail", {}, {PurchaseFailure::PaymentDeclined}, 0},
        {"pending", {"noads"}, {}, 1},
    };
    // In the pending case the purchase is first deferred and then completed: 0.1 + 0.5 seconds
    // fits within the second waited after the click.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        auto& s = Start(R"({"store": {"delaySeconds": 0.1, "pendingSeconds": 0.5}})");
        env.services.Set("store.outcome", c.outcome);
        Heard heard;
        Listen(s.GetStore(), heard);
        s.GetStore().Initialize({{"noads", ProductKind::NonConsumable}});
        Seconds(0.2);
        s.GetStore().Buy("noads");
        Ticks(2);
        ASSERT_TRUE(s.LocalStoreProvider().Sheet());
        // Ten times the store's delay, to show that time alone does not settle the purchase.
        Seconds(1);
        EXPECT_TRUE(heard.completed.empty() && heard.failures.empty()) << "the sheet waits for the player";
        s.LocalStoreProvider().Sheet().primary->onClick.Emit();
        Seconds(1);
        EXPECT_EQ(heard.completed, c.completed);
        EXPECT_EQ(heard.failures, c.failures);
        EXPECT_EQ(heard.deferred.size(), c.deferred);
        EXPECT_FALSE(s.LocalStoreProvider().Sheet());
        // The store goes before heard does, since its callbacks point into heard.
        services.reset();
    }
}

TEST_F(ServicesTest, CancellingTheSheetFailsThePurchaseOnce) {
    auto& s = Start(R"({"store": {"delaySeconds": 0}})");
    Heard heard;
    Listen(s.GetStore(), heard);
    s.GetStore().Initialize({{"noads", ProductKind::NonConsumable}});
    Ticks(2);
    s.GetStore().Buy("noads");
    Ticks(2);
    s.LocalStoreProvider().Sheet().secondary->onClick.Emit();
    // Leaves time for a second failure or a late completion to turn up.
    Seconds(1);
    EXPECT_TRUE(heard.completed.empty());
    EXPECT_EQ(heard.failures, std::vector{PurchaseFailure::UserCancelled});
}

TEST_F(ServicesTest, PurchaseLeftPendingComesBackUntilConfirmed) {
    // With the sheet off, a purchase goes through without a click.
    auto& s = Start(R"({"store": {"delaySeconds": 0, "sheet": false}})");
    Heard heard;
    // The purchase is delivered, but the game says it has not finished with it.
    heard.answer = PurchaseAnswer::Pending;
    Listen(s.GetStore(), heard);
    s.GetStore().Initialize({{"noads", ProductKind::NonConsumable}});
    Ticks(2);
    s.GetStore().Buy("noads");
    Ticks(3);
    ASSERT_EQ(heard.completed.size(), 1u);
    // Starting the store again (a new session) delivers it again: a purchase the game has not finished is not lost.
    s.GetStore().Initialize({{"noads", ProductKind::NonConsumable}});
    Ticks(3);
    EXPECT_EQ(heard.completed.size(), 2u);
    s.GetStore().ConfirmPendingPurchase("noads");
    s.GetStore().Initialize({{"noads", ProductKind::NonConsumable}});
    Ticks(3);
    // Confirming ended the redelivery, so the third Initialize leaves the count at 2.
    EXPECT_EQ(heard.completed.size(), 2u);
    // Restore still hands back what is owned.
    int restored = 0;
    // The sum tells the outcomes apart: 1 is a single success, 2 would be two successes, and 100
    // or more would include a failure.
    s.GetStore().Restore([&](bool ok) { restored += ok ? 1 : 100; });
    EXPECT_EQ(restored, 0);
    Ticks(3);
    EXPECT_EQ(restored, 1);
    // The restored product comes through processPurchase like a new one, taking the count from 2
    // to 3.
    EXPECT_EQ(heard.completed.size(), 3u);
}

TEST_F(ServicesTest, APurchaseConfirmedBeforeTheGameIsKilledComesBackAtTheNextStart) {
    // The one-second delay holds for the start and for the purchase's answer, which leaves a gap
    // in which to end the services.
    const char* config = R"({"store": {"delaySeconds": 1, "sheet": false}})";
    {
        auto& s = Start(config);
        Heard heard;
        Listen(s.GetStore(), heard);
        s.GetStore().Initialize({{"noads", ProductKind::NonConsumable}});
        Seconds(1.2);
        s.GetStore().Buy("noads");
        Ticks(3);  // confirmed; its answer is a second away when the game goes
        EXPECT_TRUE(heard.completed.empty());
        // Ends the services while the answer is still due, and before heard goes out of scope.
        services.reset();
    }
    Heard heard;
    auto& s = Start(config);
    Listen(s.GetStore(), heard);
    s.GetStore().Initialize({{"noads", ProductKind::NonConsumable}});
    Seconds(1.2);
    // Nothing was bought in this session: Initialize alone delivered the purchase kept from the
    // last one. Heard answers Complete by default, which finishes it.
    EXPECT_EQ(heard.completed, (std::vector<std::string>{"noads"}));
    // Finished now: the start after that delivers nothing.
    services.reset();
    Heard again;
    auto& next = Start(config);
    Listen(next.GetStore(), again);
    next.GetStore().Initialize({{"noads", ProductKind::NonConsumable}});
    Seconds(1.2);
    EXPECT_TRUE(again.completed.empty());
}

TEST_F(ServicesTest, APurchaseThatFailsLeavesNothingToDeliverAgain) {
    const char* config = R"({"store": {"delaySeconds": 0, "sheet": false, "outcome": "fail"}})";
    auto& s = Start(config);
    Heard heard;
    Listen(s.GetStore(), heard);
    s.GetStore().Initialize({{"noads", ProductKind::NonConsumable}});
    Ticks(2);
    s.GetStore().Buy("noads");
    Ticks(3);
    // The failure must have arrived before the restart, or the purchase would merely be unanswered
    // and could rightly come back.
    ASSERT_EQ(heard.failures.size(), 1u);
    services.reset();
    Heard after;
    auto& next = Start(config);
    Listen(next.GetStore(), after);
    next.GetStore().Initialize({{"noads", ProductKind::NonConsumable}});
    Ticks(3);
    // A failed purchase is settled, unlike one cut off before its answer.
    EXPECT_TRUE(after.completed.empty());
}
