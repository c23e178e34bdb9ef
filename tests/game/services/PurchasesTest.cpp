// Purchases over a store the test answers by hand, and the controller that starts it and shows the overlay.
#include "game/foundation/events/LevelEvents.h"
#include "game/services/iap/IAPController.h"
#include "game/services/iap/IAPService.h"
#include "tests/framework/core/ContextFixture.h"
#include "tests/game/services/ServicesFakes.h"

namespace Game::test::services {
namespace {

// Joins the service to a fake store that does nothing until the test answers for it, and records
// every signal in order. Most checks compare that whole list, so an extra, missing or reordered
// signal fails them.
struct PurchasesTest : ServicesFixture {
    FakeStore store;
    IAPService iap{store};
    std::vector<std::string> signals;

    PurchasesTest() {
        iap.Initialized.AddListener({this, [this] { signals.push_back("initialized"); }});
        iap.PurchaseStarted.AddListener({this, [this] { signals.push_back("started"); }});
        iap.PurchaseFinished.AddListener({this, [this] { signals.push_back("finished"); }});
        iap.PurchaseSuccess.AddListener(
            {this, [this](const IAPType& t) { signals.push_back("success " + std::string(qv::EnumName(t))); }});
        iap.PurchaseFailed.AddListener(
            {this, [this](const IAPType& t) { signals.push_back("failed " + std::string(qv::EnumName(t))); }});
    }
    // Brings the service to the started state and then forgets the signals that caused, so a test
    // sees just its own. Logged errors and warnings are kept.
    void StartWith(std::vector<IAPProductData> products) {
        iap.Initialize(products);
        store.Start();
        signals.clear();
    }
    static std::vector<IAPProductData> NoAds() { return {{"noads", IAPType::NoAds, IAPProductType::NonConsumable}}; }
};

TEST_F(PurchasesTest, RegistersValidProductsOnceAndSkipsTheRest) {
    iap.Initialize({{"vague", IAPType::Undefined, IAPProductType::Consumable},
                    {"noads", IAPType::NoAds, IAPProductType::NonConsumable},
                    {"noads.again", IAPType::NoAds, IAPProductType::NonConsumable},  // same type
                    {"noads", IAPType::VipSubscription, IAPProductType::Subscription},  // same id
                    {"vip", IAPType::VipSubscription, IAPProductType::Subscription}});
    ASSERT_EQ(store.initializations.size(), 1u);
    // Three of the five are dropped with one warning apiece: the undefined type, the repeated type
    // and the repeated id. What remains is noads followed by vip, in the order given, so index 1
    // is the subscription.
    ASSERT_EQ(store.initializations[0].size(), 2u);
    EXPECT_EQ(store.initializations[0][1].kind, qv::platform::ProductKind::Subscription);
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_TRUE(errors.empty());

    // A request made while the store is still starting is ignored quietly, whereas one made after
    // it has started is logged as an error further down.
    iap.Initialize(NoAds());  // the store is still starting: not started again
    EXPECT_EQ(store.initializations.size(), 1u);
    EXPECT_FALSE(iap.IsInitialized());
    store.Start();
    EXPECT_TRUE(iap.IsInitialized());
    EXPECT_EQ(signals, std::vector<std::string>{"initialized"});
    iap.Initialize(NoAds());
    EXPECT_EQ(store.initializations.size(), 1u);
    EXPECT_EQ(errors.size(), 1u);  // twice after it started
}

TEST_F(PurchasesTest, AFailedStartIsTriedAgainOnTheNextRequest) {
    iap.Initialize(NoAds());
    store.onInitializeFailed.Emit("NoProductsAvailable");
    // The failure has to clear the starting state. If it stayed set, the next request would be
    // taken for a repeat and the store could never be started again.
    EXPECT_FALSE(iap.IsInitializing());
    iap.Initialize(NoAds());
    EXPECT_EQ(store.initializations.size(), 2u);
}

TEST_F(PurchasesTest, ABoughtProductIsGrantedAndFinished) {
    StartWith(NoAds());
    iap.BuyProduct(IAPType::NoAds);
    EXPECT_EQ(store.bought, std::vector<std::string>{"noads"});
    // Calls the handler as the store would once payment went through. Complete tells the store
    // that the product has been granted and the purchase can be closed.
    EXPECT_EQ(store.processPurchase("noads"), qv::platform::PurchaseAnswer::Complete);
    // Success comes before finished, so the product is already granted when the overlay is taken
    // away.
    EXPECT_EQ(signals, (std::vector<std::string>{"started", "success NoAds", "finished"}));
    EXPECT_EQ(iap.GetFullPrice(IAPType::NoAds), "2.99 USD");
    EXPECT_DOUBLE_EQ(iap.GetPrice(IAPType::NoAds), 2.99);
    ASSERT_NE(iap.GetProduct(IAPType::NoAds), nullptr);
    EXPECT_EQ(iap.GetProduct(IAPType::NoAds)->ID, "noads");
}

TEST_F(PurchasesTest, AnUnregisteredPurchaseIsAFailureAndStaysWithTheStore) {
    StartWith(NoAds());
    EXPECT_EQ(store.processPurchase("com.other.coins"), qv::platform::PurchaseAnswer::Pending);
    // With no registered product there is no type to name, so the failure carries Undefined.
    // Finished still follows, although nothing here was started by the player.
    EXPECT_EQ(signals, (std::vector<std::string>{"failed Undefined", "finished"}));
    EXPECT_TRUE(store.confirmed.empty());
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(PurchasesTest, AGrantThatThrowsKeepsThePaymentAndStillHidesTheOverlay) {
    StartWith(NoAds());
    struct Failing : Zelmo::Lifetime {
        void Grant(const IAPType&) { throw std::runtime_error("disk full"); }
    } failing;
    // Added after the fixture's own listener, so "success NoAds" is already recorded when this one
    // throws.
    iap.PurchaseSuccess.AddListener({&failing, &Failing::Grant});
    // The exception must not escape into the store. It becomes Pending, which leaves the purchase
    // open, and the signals go on to failed and finished.
    EXPECT_EQ(store.processPurchase("noads"), qv::platform::PurchaseAnswer::Pending);
    EXPECT_EQ(signals, (std::vector<std::string>{"success NoAds", "failed NoAds", "finished"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("disk full"), std::string::npos);
}

TEST_F(PurchasesTest, RequestsTheStoreCannotTakeFailAtOnce) {
    // A refused request gives a failure alone, with neither started nor finished, so the overlay
    // is never shown for it.
    iap.BuyProduct(IAPType::NoAds);  // not started
    EXPECT_EQ(signals, std::vector<std::string>{"failed NoAds"});
    StartWith(NoAds());
    iap.BuyProduct(IAPType::VipSubscription);  // not registered
    EXPECT_EQ(signals, std::vector<std::string>{"failed VipSubscription"});
    EXPECT_TRUE(store.bought.empty());
    EXPECT_EQ(iap.GetFullPrice(IAPType::VipSubscription), std::nullopt);
    // One error comes from the request before the start and one from the unregistered type,
    // because StartWith clears the signals but not the log.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(PurchasesTest, StoreFailuresAreReportedByReason) {
    StartWith(NoAds());
    // A player backing out is ordinary and only warrants a warning, while an unknown product is an
    // error. Both end with finished, which is what releases the overlay.
    store.onPurchaseFailed.Emit("noads", qv::platform::PurchaseFailure::UserCancelled);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(warnings.size(), 1u);
    store.onPurchaseFailed.Emit("gone", qv::platform::PurchaseFailure::UnknownProduct);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(signals, (std::vector<std::string>{"failed NoAds", "finished", "failed Undefined", "finished"}));
}

TEST_F(PurchasesTest, RestoringFinishesEitherWay) {
    // Before the store has started, a restore is dropped without any signal, so no overlay can be
    // left waiting for an answer.
    iap.RestorePurchases();
    EXPECT_TRUE(signals.empty());
    StartWith(NoAds());
    iap.RestorePurchases();
    ASSERT_TRUE(store.restore);
    // The fake keeps the callback it was handed. Finished is sent when the answer arrives, not
    // when the restore is requested.
    store.restore(true);
    EXPECT_EQ(signals, (std::vector<std::string>{"started", "finished"}));
}

TEST_F(PurchasesTest, TheEditorBuysAtOnceAndNeverStartsTheStore) {
    App::SetEditor(true);
    iap.Initialize(NoAds());
    EXPECT_TRUE(store.initializations.empty());
    // In the editor the grant happens inside the call, without started or finished and without the
    // store being asked.
    iap.BuyProduct(IAPType::NoAds);
    EXPECT_EQ(signals, std::vector<std::string>{"success NoAds"});
    EXPECT_EQ(iap.GetFullPrice(IAPType::NoAds), "2.99 USD");

    EmptyIAPService empty;
    bool bought = false;
    // A listener needs an owner with a lifetime. This one is declared after the service, so it is
    // destroyed before it.
    struct Owner : Zelmo::Lifetime {} owner;
    empty.PurchaseSuccess.AddListener({&owner, [&](const IAPType&) { bought = true; }});
    empty.BuyProduct(IAPType::NoAds);
    EXPECT_TRUE(bought);
    EXPECT_FALSE(empty.IsInitialized());
}

// Runs the real service and controller in a context, with just the store faked, so the overlay is
// driven by the service's own signals.
struct PurchaseControllerTest : Zelmo::testing::ContextFixture {
    FakeStore store;
    IAPService iap{store};
    IAPSettings settings{{}, {{"noads", IAPType::NoAds, IAPProductType::NonConsumable}}};
    qv::GameObject& overlay = world.CreateObject("Loader");
    HidableObject& loader = overlay.AddComponent<HidableObject>();

    Zelmo::testing::TestContext& Start() {
        auto& context = MakeContext([this](Zelmo::testing::TestContext& c) {
            c.BindInstance<HidableObject, HidableObject>(loader);
            c.BindInstance<IIAPService, IAPService>(iap);
            c.BindInstance(settings);
            c.BindController<IAPController>();
        });
        // The tick lets the context install its bindings, so the controller is listening before a
        // test dispatches anything.
        world.Tick();
        return context;
    }
};

TEST_F(PurchaseControllerTest, StartsTheStoreOnLevelLoadAndCoversPurchases) {
    // Hidden beforehand, so that being visible later can only come from the purchase.
    loader.HideImmediately();
    auto& context = Start();
    context.DispatchEvent(LevelEvents::Loaded);
    ASSERT_EQ(store.initializations.size(), 1u);
    store.Start();
    // A second load must not reach the service's error for starting twice; the controller is
    // expected to leave a started store alone.
    context.DispatchEvent(LevelEvents::Loaded);
    EXPECT_EQ(store.initializations.size(), 1u);  // started: not again

    iap.BuyProduct(IAPType::NoAds);
    EXPECT_TRUE(loader.IsVisible());
    store.processPurchase("noads");
    // Answering the purchase sends success and then finished, and finished is what hides the
    // overlay.
    EXPECT_FALSE(loader.IsVisible());
}

}  // namespace
}  // namespace Game::test::services
