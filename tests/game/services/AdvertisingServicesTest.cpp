// Rewarded videos and interstitials over a mediation the test answers by hand.
#include "framework/async/AsyncWaits.h"
#include "game/services/ads/AdLoaderPopupData.h"
#include "game/services/ads/EmptyRewardedVideoService.h"
#include "game/services/ads/InterstitialService.h"
#include "game/services/ads/RewardedVideoService.h"
#include "tests/game/services/ServicesFakes.h"

namespace Game::test::services {
namespace {

/// Collects a requester's answers; a lambda callback owned by it goes dead with it.
struct Requester : Zelmo::Lifetime {
    std::vector<bool> answers;
    Zelmo::Callback<bool> Callback() {
        return {this, [this](bool earned) { answers.push_back(earned); }};
    }
};

struct RewardedVideoTest : ServicesFixture {
    FakeAdvertising ads;
    FakePopups popups;
    RewardedVideoService service{popups, ads};
    Requester first, second;

    AdLoaderPopupData& LoaderData(size_t index = 0) {
        return *std::any_cast<const AdLoaderRequest&>(popups.requests.at(index).data);
    }
};

TEST_F(RewardedVideoTest, AReadyVideoShowsUnderItsTriggerAndPaysItsRequester) {
    service.ShowRewardedVideo(RewardedVideoTrigger::FreeUpgrade, first.Callback());
    service.ShowRewardedVideo("HatCowboy", second.Callback());
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"rewarded FreeUpgrade", "rewarded HatCowboy"}));
    ads.Finish(1, true);
    EXPECT_EQ(second.answers, std::vector<bool>{true});
    // The first request was replaced: its video's answer reaches nobody, least of all the second requester.
    ads.Finish(0, false);
    EXPECT_TRUE(first.answers.empty());
    EXPECT_EQ(second.answers, std::vector<bool>{true});
}

TEST_F(RewardedVideoTest, NotStartedAnswersFalseInsideTheCall) {
    ads.initialized = false;
    service.ShowRewardedVideo(RewardedVideoTrigger::EarnGems, first.Callback());
    EXPECT_EQ(first.answers, std::vector<bool>{false});
    EXPECT_TRUE(ads.calls.empty());
    EXPECT_FALSE(service.HasPendingRequest());
}

TEST_F(RewardedVideoTest, ARequestMadeInsideTheCallbackIsKept) {
    Requester again;
    Zelmo::Callback<bool> chained{&first, [&](bool earned) {
        first.answers.push_back(earned);
        service.ShowRewardedVideo(RewardedVideoTrigger::CoinsDoubled, again.Callback());
    }};
    service.ShowRewardedVideo(RewardedVideoTrigger::CoinsDoubled, chained);
    ads.Finish(0, true);
    ASSERT_TRUE(service.HasPendingRequest());  // the slot was emptied before the call, not after it
    ads.Finish(1, true);
    EXPECT_EQ(first.answers, std::vector<bool>{true});
    EXPECT_EQ(again.answers, std::vector<bool>{true});
}

TEST_F(RewardedVideoTest, AVideoNotReadyHandsTheRequestToTheWaitingPopup) {
    ads.rewardedReady = false;
    service.ShowRewardedVideo(RewardedVideoTrigger::ReviveOnTrack, first.Callback());
    ASSERT_EQ(popups.requests.size(), 1u);
    EXPECT_EQ(popups.requests[0].type, "AdLoader");
    EXPECT_TRUE(popups.requests[0].additive);
    EXPECT_EQ(LoaderData().Trigger, RewardedVideoTrigger::ReviveOnTrack);  // the trigger of this request
    EXPECT_EQ(LoaderData().Placement, "ReviveOnTrack");
    EXPECT_FALSE(service.HasPendingRequest());

    // Cancelled: the popup drops its data and nothing is granted; the button asks again later.
    popups.requests.clear();
    EXPECT_TRUE(first.answers.empty());
    ads.rewardedReady = true;
    service.ShowRewardedVideo(RewardedVideoTrigger::ReviveOnTrack, first.Callback());
    ads.Finish(0, true);
    ads.Finish(0, true);  // a stray second answer of the same video
    EXPECT_EQ(first.answers, std::vector<bool>{true});
}

TEST_F(RewardedVideoTest, TheWaitingPopupsRetryPaysExactlyOnce) {
    ads.rewardedReady = false;
    service.ShowRewardedVideo("HatPirate", first.Callback());
    AdLoaderPopupData data = LoaderData();
    EXPECT_EQ(data.Trigger, RewardedVideoTrigger::Unknown);  // asked by name: no trigger value
    ads.rewardedReady = true;
    service.ShowRewardedVideo(data.Placement, data.OnSuccess);  // what the popup does once a video is ready
    EXPECT_EQ(ads.calls, std::vector<std::string>{"rewarded HatPirate"});
    ads.Finish(0, true);
    EXPECT_EQ(first.answers, std::vector<bool>{true});
}

TEST_F(RewardedVideoTest, ASecondRequestWhileThePopupWaitsReplacesTheFirst) {
    ads.rewardedReady = false;
    service.ShowRewardedVideo(RewardedVideoTrigger::ReviveOnTrack, first.Callback());
    LoaderData().IsWaiting = true;  // as the popup marks it once shown
    service.ShowRewardedVideo("HatPirate", second.Callback());
    ASSERT_EQ(popups.requests.size(), 1u);  // no second popup, which the manager would refuse
    AdLoaderPopupData data = LoaderData();
    EXPECT_EQ(data.Placement, "HatPirate");
    EXPECT_EQ(data.Trigger, RewardedVideoTrigger::Unknown);
    ads.rewardedReady = true;
    service.ShowRewardedVideo(data.Placement, data.OnSuccess);  // the popup's retry
    ads.Finish(0, true);
    EXPECT_TRUE(first.answers.empty());
    EXPECT_EQ(second.answers, std::vector<bool>{true});

    // Once the popup has stopped waiting, the next request opens it anew.
    LoaderData().IsWaiting = false;
    ads.rewardedReady = false;
    service.ShowRewardedVideo(RewardedVideoTrigger::Bonus, first.Callback());
    ASSERT_EQ(popups.requests.size(), 2u);
    EXPECT_EQ(LoaderData(1).Trigger, RewardedVideoTrigger::Bonus);
}

TEST_F(RewardedVideoTest, ARequesterThatIsGoneIsNotCalled) {
    auto gone = std::make_unique<Requester>();
    service.ShowRewardedVideo(RewardedVideoTrigger::Bonus, gone->Callback());
    gone.reset();
    EXPECT_NO_THROW(ads.Finish(0, true));
}

TEST_F(ServicesFixture, EmptyVideosPayAfterTenMillisecondsThenCoolDownForThreeSeconds) {
    EmptyRewardedVideoService service;
    Requester requester;
    service.ShowRewardedVideo(RewardedVideoTrigger::EarnGems, requester.Callback());
    EXPECT_FALSE(service.IsVideoReady());
    EXPECT_TRUE(requester.answers.empty());
    Ticks(2);
    EXPECT_EQ(requester.answers, std::vector<bool>{true});
    Ticks(60);
    service.ShowRewardedVideo(RewardedVideoTrigger::EarnGems, requester.Callback());  // within the cooldown
    Ticks(2);
    EXPECT_EQ(requester.answers, (std::vector<bool>{true, true}));
    Ticks(140);  // 3 s after the first request, but the second one restarted the cooldown
    EXPECT_FALSE(service.IsVideoReady());
    Ticks(60);
    EXPECT_TRUE(service.IsVideoReady());
}

/// Awaits an interstitial and records when it is over.
qv::Routine Await(IInterstitialService& service, InterstitialPlacementType placement, bool& done) {
    co_await service.ShowInterstitialAsync(placement);
    done = true;
}

struct InterstitialTest : ServicesFixture {
    FakeAdvertising ads;
    InterstitialService service{*model, ads};
    qv::GameObject& host = world.CreateObject("host");
};

TEST_F(InterstitialTest, WaitsUntilTheMediationClosesIt) {
    bool done = false;
    host.StartRoutine(Await(service, InterstitialPlacementType::LevelComplete, done));
    EXPECT_EQ(ads.calls, std::vector<std::string>{"interstitial LevelComplete"});
    Ticks(10);
    EXPECT_FALSE(done);
    ads.onInterstitialClosed.Emit();
    Ticks(2);
    EXPECT_TRUE(done);
}

TEST_F(InterstitialTest, EachCallerWaitsForItsOwnInterstitial) {
    bool first = false, second = false;
    host.StartRoutine(Await(service, InterstitialPlacementType::LevelComplete, first));
    host.StartRoutine(Await(service, InterstitialPlacementType::ChestRoom, second));
    ads.onInterstitialFailedToDisplay.Emit();  // the first one ends
    Ticks(2);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    ads.onInterstitialFailedToLoad.Emit();
    Ticks(2);
    EXPECT_TRUE(second);
}

TEST_F(InterstitialTest, ARequestThatShowsNothingLeavesTheOneOnScreenAlone) {
    bool first = false, second = false;
    host.StartRoutine(Await(service, InterstitialPlacementType::LevelComplete, first));
    ads.interstitialReady = false;
    host.StartRoutine(Await(service, InterstitialPlacementType::ChestRoom, second));
    Ticks(2);
    EXPECT_TRUE(second);   // nothing to show: done on the next tick
    EXPECT_FALSE(first);   // still under its advertisement
    EXPECT_TRUE(service.IsShowing());
    ads.onInterstitialClosed.Emit();
    Ticks(2);
    EXPECT_TRUE(first);
}

TEST_F(InterstitialTest, NothingShowsAfterAdsWereBoughtAwayOrInTheEditor) {
    model->SetNoAdsPurchased();
    bool bought = false;
    host.StartRoutine(Await(service, InterstitialPlacementType::LevelComplete, bought));
    EXPECT_FALSE(bought);  // a wait costs a tick
    Ticks(1);
    EXPECT_TRUE(bought);
    EXPECT_TRUE(ads.calls.empty());

    GameModel freshModel{*storage};
    App::SetEditor(true);
    InterstitialService inEditor{freshModel, ads};
    bool editor = false;
    host.StartRoutine(Await(inEditor, InterstitialPlacementType::LevelComplete, editor));
    Ticks(1);
    EXPECT_TRUE(editor);
    EXPECT_TRUE(ads.calls.empty());

    EmptyInterstitialService empty;
    bool none = false;
    host.StartRoutine(Await(empty, InterstitialPlacementType::LevelComplete, none));
    Ticks(1);
    EXPECT_TRUE(none);
}

}  // namespace
}  // namespace Game::test::services
