// The controllers that turn game events into calls on outside services, in a context of their own.
#include "framework/popups/PopupsEvents.h"
#include "game/foundation/events/CharactersEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/SkinShopEvents.h"
#include "game/services/analytics/AdjustController.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/analytics/BannersController.h"
#include "game/services/analytics/FirebaseMessagingController.h"
#include "game/services/audioads/AudioAdsController.h"
#include "game/services/rateus/BaseRateUsController.h"
#include "game/services/nointernet/NoInternetController.h"
#include "engine/render/Camera.h"
#include "tests/framework/core/ContextFixture.h"
#include "tests/game/services/ServicesFakes.h"

namespace Game::test::services {
namespace {

// Every outside service is a fake that records its calls, so the tests dispatch a game event and
// compare what came out. A test binds just the controllers it is about; the fakes are bound for
// all of them.
struct ControllersTest : ServicesFixture {
    FakeAdvertising ads;
    FakeAnalytics analytics;
    FakeAttribution attribution;
    FakeAudioAds audioAds;
    FakeInWorldNetworks inWorld;
    qv::Camera& camera = world.CreateObject("Camera").AddComponent<qv::Camera>();
    FakeNetwork network;
    FakeReview review;
    FakePush push;
    FakePopups popups;
    RateUsSettings rateUs;
    // Handles, not pointers, so the destructor can tell a context that is already gone from one it
    // still has to destroy.
    std::vector<qv::Handle<qv::GameObject>> contexts;

    ~ControllersTest() override {
        // Controllers let go of the fakes' signals as they are freed, so they go before the fakes do.
        for (auto& object : contexts)
            if (object) object->Destroy();
        // Destroyed objects are freed by this tick. It must run inside the destructor's body,
        // because the fakes are members and are destroyed right after it.
        Ticks(1);
    }

    /// A context holding the fakes and the controllers `bind` adds, initialised.
    Zelmo::ContextBase& Start(std::function<void(Zelmo::ContextBase&)> bind) {
        // Each call adds another context and leaves the earlier ones alive until the fixture ends.
        // An event goes to the context it is dispatched on, so they don't answer for each other.
        auto& object = world.CreateObject("Context");
        contexts.emplace_back(&object);
        auto& context = object.AddComponent<Zelmo::testing::TestContext>();
        // The function is copied into the installer, which runs later than this line. It is called
        // last, when the fakes its controllers depend on are already bound.
        context.install = [this, bind](Zelmo::testing::TestContext& c) {
            c.BindInstance<GameModel, GameModel>(*model);
            // The same model is bound under two types, so controllers that ask for either one see
            // the same state.
            c.BindInstance<PlayerStateData, GameModel>(*model);
            c.BindInstance(*storage);
            c.BindInstance<qv::platform::Advertising, FakeAdvertising>(ads);
            c.BindInstance<qv::platform::Analytics, FakeAnalytics>(analytics);
            c.BindInstance<qv::platform::Attribution, FakeAttribution>(attribution);
            c.BindInstance<qv::platform::AudioAds, FakeAudioAds>(audioAds);
            c.BindInstance(inWorld.networks);
            c.BindInstance(camera);
            c.BindInstance<qv::platform::Network, FakeNetwork>(network);
            c.BindInstance<qv::platform::StoreReview, FakeReview>(review);
            c.BindInstance<qv::platform::PushMessaging, FakePush>(push);
            c.BindInstance<Zelmo::IPopupsManager, FakePopups>(popups);
            c.BindInstance(rateUs);
            bind(c);
        };
        // Installs the context, so the controllers exist on return. Calls they make while starting
        // are therefore already recorded.
        world.Tick();
        return context;
    }
    // Levels count from 0 here and from 1 in what is reported: level 12 is sent as 013.
    void SetLevel(int32_t level) { model->SetDebugLevel(level); }
};

TEST_F(ControllersTest, TheBannerShowsOnceStateIsLoadedAndHidesForGood) {
    App::SetMode(App::Mode::Production);
    auto& context = Start([](Zelmo::ContextBase& c) { c.BindController<BannersController>(); });
    context.DispatchEvent(GameEvents::PlayerStateLoaded);
    EXPECT_TRUE(ads.banner);
    context.DispatchEvent(GameEvents::NoAdsPurchased);
    EXPECT_FALSE(ads.banner);
    context.DispatchEvent(GameEvents::DebugPanelShown);
    // The debug panel hides the banner again although the purchase already did. The controller
    // passes both calls on without tracking whether a banner is up.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"banner default", "hide banner", "hide banner"}));
}

TEST_F(ControllersTest, ABannerThatWaitsForTheAdvertisingHonoursAPurchaseMadeMeanwhile) {
    App::SetMode(App::Mode::Production);
    ads.initialized = false;
    auto& context = Start([](Zelmo::ContextBase& c) { c.BindController<BannersController>(); });
    context.DispatchEvent(GameEvents::PlayerStateLoaded);
    context.DispatchEvent(GameEvents::PlayerStateLoaded);  // waits once, not twice
    // The purchase is made on the model without dispatching its event, so the controller can learn
    // of it only by asking the model again when the advertising starts.
    model->SetNoAdsPurchased();
    ads.initialized = true;
    ads.onInitialized.Emit();
    EXPECT_FALSE(ads.banner);
    // Neither shown nor hidden: a banner that never appeared needs no call at all.
    EXPECT_TRUE(ads.calls.empty());
}

TEST_F(ControllersTest, ABannerWaitingForTheAdvertisingShowsWhenItStarts) {
    App::SetMode(App::Mode::Production);
    ads.initialized = false;
    auto& context = Start([](Zelmo::ContextBase& c) { c.BindController<BannersController>(); });
    context.DispatchEvent(GameEvents::PlayerStateLoaded);
    ads.initialized = true;
    ads.onInitialized.Emit();
    // The second signal must find nobody waiting, otherwise the banner would be requested twice.
    ads.onInitialized.Emit();
    EXPECT_EQ(ads.calls, std::vector<std::string>{"banner default"});
}

TEST_F(ControllersTest, BannersNeedAdvertisementsInTheBuild) {
    // This mode has no advertisements, so the same event that shows the banner in production does
    // nothing here.
    App::SetMode(App::Mode::DevelopmentNoAds);
    auto& context = Start([](Zelmo::ContextBase& c) { c.BindController<BannersController>(); });
    context.DispatchEvent(GameEvents::PlayerStateLoaded);
    EXPECT_FALSE(ads.banner);
}

TEST_F(ControllersTest, AnalyticsSendsProgressionOncePerLevelAndDesignEvents) {
    App::SetMode(App::Mode::Production);
    auto& context = Start([](Zelmo::ContextBase& c) { c.BindController<AnalyticsController>(); });
    // Sent by the controller as it starts, before any event. It is cleared so that the long
    // comparison below begins with the level.
    EXPECT_EQ(analytics.events, std::vector<std::string>{"design Main_menu_reached 0"});
    analytics.events.clear();

    context.DispatchEvent(LevelEvents::Started);
    context.DispatchEvent(LevelEvents::Completed);
    context.DispatchEvent(LevelEvents::Completed);  // level number 0 again: already sent
    // Moving to another level is what lets progression through again, since repeats are judged by
    // the level number.
    SetLevel(12);
    context.DispatchEvent(LevelEvents::Failed, FailType::Saw);
    // Of the popups shown, Settings produces no event and SkinShop does, so the list below skips
    // straight from the failure to the shop.
    context.DispatchEvent(Zelmo::PopupsEvents::Show, std::string("Settings"));
    context.DispatchEvent(Zelmo::PopupsEvents::Show, std::string("SkinShop"));
    context.DispatchEvent(GameEvents::RewardedButtonShowed, std::string("FreeUpgrade"));
    context.DispatchEvent(GameEvents::NoAdsClicked);
    context.DispatchEvent(SkinShopEvents::SkinChosen, std::string("HatCowboy"));
    CharacterSkinData kiko;
    kiko._name = "Kiko";
    // The event carries a pointer, so the character data must stay alive while it is dispatched;
    // here it is a local of the test.
    context.DispatchEvent(CharactersEvents::CharacterChosen, &kiko);
    // No event is dispatched for this one: the controller hears of the gems from the model itself.
    model->IncreaseGemsCount({50, qv::Vec3(0), GemsChangerGroupType::Core, "LevelReward"});
    EXPECT_EQ(analytics.events, (std::vector<std::string>{
                                    "progression Start 001 '' -1",
                                    "progression Complete 001 '' -1",
                                    "progression Fail 013 'Saw' -1",
                                    "design SkinShop_opened 0",
                                    "design RVSuggested:FreeUpgrade 0",
                                    "design No_ads_clicked 0",
                                    "design SkinChanged:HatCowboy 0",
                                    "design CharacterChosen:Kiko 0",
                                    "resource Source Gems 50 Core LevelReward",
                                }));
    // The level last reported as completed is stored counting from 0, unlike the text that is
    // sent. The default of -1 tells a stored 0 apart from nothing stored.
    EXPECT_EQ(store->GetInt("CompleteEvent", -1), 0);
    // One is added and the result is padded to three digits, so 41 gives 042. Longer numbers are
    // not cut: 1233 gives 1234.
    EXPECT_EQ(AnalyticsController::LevelText(41), "042");
    EXPECT_EQ(AnalyticsController::LevelText(1233), "1234");
}

TEST_F(ControllersTest, TheLastCompletionSentOutlivesARestart) {
    // Written before the controller exists, as if an earlier run had already reported level 4.
    store->SetInt("CompleteEvent", 4);
    store->Save();
    App::SetMode(App::Mode::Production);
    auto& context = Start([](Zelmo::ContextBase& c) { c.BindController<AnalyticsController>(); });
    SetLevel(4);
    context.DispatchEvent(LevelEvents::Completed);
    SetLevel(5);
    context.DispatchEvent(LevelEvents::Completed);
    EXPECT_EQ(analytics.events.back(), "progression Complete 006 '' -1");
    // The two events are the one sent at the start and the completion of level 5. Level 4 is not
    // sent a second time.
    EXPECT_EQ(analytics.events.size(), 2u);
}

TEST_F(ControllersTest, AttributionTracksTheMilestonesAndThePushToken) {
    auto& context = Start([](Zelmo::ContextBase& c) {
        c.BindController<AdjustController>();
        c.Bind<FirebaseMessagingController>();
    });
    // Counting from 0, levels 4, 9 and 499 are the fifth, tenth and five hundredth, each with a
    // token of its own. Level 10 is the eleventh and must send nothing, which shows that the match
    // is exact and not "at least".
    for (int32_t level : {4, 9, 10, 499}) {
        SetLevel(level);
        context.DispatchEvent(LevelEvents::Completed);
    }
    context.DispatchEvent(GameEvents::NoAdsPurchased);
    EXPECT_EQ(push.starts, 1);
    // The two controllers do not call each other in the test: the token arrives from the push
    // service and has to end up at the attribution service.
    push.onTokenReceived.Emit("push-token");
    EXPECT_EQ(attribution.events, (std::vector<std::string>{AdjustController::TokenLevel_5, AdjustController::TokenLevel_10,
                                                            AdjustController::TokenLevel_500, AdjustController::TokenNoAds,
                                                            "device push-token"}));
}

TEST_F(ControllersTest, AudioAdvertsPlayEveryOtherStartAndStopWhenTheLevelIsLeft) {
    auto& context = Start([](Zelmo::ContextBase& c) { c.BindController<AudioAdsController>(); });
    EXPECT_EQ(inWorld.gadsme.camera, &camera) << "given whatever the in-world mode";
    // Without an advert playing, a restart must not send a stop.
    context.DispatchEvent(LevelEvents::Restart);  // nothing to stop
    EXPECT_TRUE(audioAds.calls.empty());
    context.DispatchEvent(LevelEvents::Started);
    context.DispatchEvent(LevelEvents::Restart);
    context.DispatchEvent(LevelEvents::Started);  // skipped
    context.DispatchEvent(LevelEvents::Started);
    // The first start plays and the restart stops it, the second is skipped, the third plays, and
    // the interstitial stops that one. This gives play, stop, play, stop.
    context.DispatchEvent(GameEvents::ShowInterstitial);
    EXPECT_EQ(audioAds.calls,
              (std::vector<std::string>{"play image=true countdown=5", "stop", "play image=true countdown=5", "stop"}));

    model->SetNoAdsPurchased();
    audioAds.calls.clear();
    context.DispatchEvent(LevelEvents::Started);
    context.DispatchEvent(LevelEvents::Loaded);
    // Once the adverts are bought off, the audio service hears nothing more, not even a stop when
    // a level is loaded.
    EXPECT_TRUE(audioAds.calls.empty());
}

TEST_F(ControllersTest, TheReviewIsAskedOnTheChosenLevelOnlineInReleaseBuilds) {
    struct Case {
        App::Mode mode;
        int32_t level;
        bool online;
        int requests;
    };
    // The first row meets all the conditions and the others break one each: the level, the
    // connection and the build mode.
    for (Case c : {Case{App::Mode::Production, 4, true, 1}, Case{App::Mode::Production, 3, true, 0},
                   Case{App::Mode::Production, 4, false, 0}, Case{App::Mode::Development, 4, true, 0}}) {
        // Clears what the App keeps for the whole process, so that one case cannot affect the
        // next. The mode has to be set after it.
        App::ResetForNewProcess();
        App::SetMode(c.mode);
        // The fake is shared by all four cases, so its count starts again for each.
        review.requests = 0;
        network.reachable = c.online;
        SetLevel(c.level);
        auto& context = Start([](Zelmo::ContextBase& ctx) { ctx.BindController<RateUsAndroidController>(); });
        context.DispatchEvent(LevelEvents::Loaded);
        EXPECT_EQ(review.requests, c.requests) << static_cast<int>(c.mode) << " " << c.level << " " << c.online;
    }
}

TEST_F(ControllersTest, AReviewTheStoreRefusesIsLoggedByItsReasonAndNotLaunched) {
    using qv::platform::ReviewError;
    App::SetMode(App::Mode::Production);
    // A new model is on level 0, so this makes every load in the test one that asks.
    rateUs.RequestOnLevel = 0;
    auto& context = Start([](Zelmo::ContextBase& ctx) { ctx.BindController<RateUsAndroidController>(); });
    struct Case {
        ReviewError error;
        int launches;
    };
    for (Case c : {Case{ReviewError::NoError, 1}, Case{ReviewError::ServiceUnavailable, 0},
                   Case{ReviewError::NetworkError, 0}, Case{ReviewError::InternalError, 0}}) {
        SCOPED_TRACE(qv::EnumName(c.error));
        // Launches and errors are reset for each case, but the number of requests is left to add
        // up for the check after the loop.
        review.error = c.error;
        review.launches = 0;
        errors.clear();
        context.DispatchEvent(LevelEvents::Loaded);
        // The answer and the launch come over later frames, so a check straight after the event
        // would be too early.
        Ticks(3);
        EXPECT_EQ(review.launches, c.launches);
        if (c.launches) {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("[RateUsAndroidController]"), std::string::npos) << errors[0];
            // The log must name the store's reason, so that a refused review can be told apart by
            // its cause.
            EXPECT_NE(errors[0].find(qv::EnumName(c.error)), std::string::npos) << errors[0];
        }
    }
    EXPECT_EQ(review.requests, 4) << "a refusal does not stop the next load from asking";
}

TEST_F(ControllersTest, OfflinePlayersWhoSeeAdvertsGetTheNoConnectionPopup) {
    auto& context = Start([](Zelmo::ContextBase& c) { c.BindController<NoInternetController>(); });
    network.reachable = false;
    // On the very first level, being offline does not bring up the prompt.
    context.DispatchEvent(LevelEvents::Loaded);  // level number 0
    EXPECT_TRUE(popups.requests.empty());
    SetLevel(1);
    context.DispatchEvent(LevelEvents::Loaded);
    context.DispatchEvent(GameEvents::BossBeaten);
    // Loading a level and beating a boss each ask for the popup. The fake records every request
    // and refuses none, so both are counted.
    ASSERT_EQ(popups.requests.size(), 2u);
    EXPECT_EQ(popups.requests[0].type, "NoInternet");
    EXPECT_FALSE(popups.requests[0].additive);

    popups.requests.clear();
    // Two separate reasons to stay quiet: first the player is online, then offline but without
    // adverts to see.
    network.reachable = true;
    context.DispatchEvent(LevelEvents::Loaded);
    network.reachable = false;
    model->SetNoAdsPurchased();
    context.DispatchEvent(LevelEvents::Loaded);
    EXPECT_TRUE(popups.requests.empty());
}

}  // namespace
}  // namespace Game::test::services
