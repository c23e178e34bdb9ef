/*
 * Checks how the local advertising provider answers rewarded videos, interstitials and banners.
 * Each test starts the services from a small JSON configuration, makes requests, then moves time
 * on with Ticks or Seconds and looks at the callbacks, the cards and the log. Clicks are emitted
 * straight on a card's button, and env.services overrides a provider state after the start.
 */
#include "tests/platform/ServicesFixture.h"

using namespace qv;
using namespace qv::platform;
using namespace qv::platform::testing;

namespace {
// A zero delay still means starting on a later tick, so tests tick before they ask for an
// advertisement. The one-second lengths keep the waits short.
constexpr const char* kFast = R"({"ads": {"initializeDelaySeconds": 0, "videoSeconds": 1, "interstitialSeconds": 1}})";
}

TEST_F(ServicesTest, RewardedVideoAnswersOnALaterTickOnceAndGrantsWhenWatched) {
    auto& s = Start(kFast);
    int started = 0;
    s.Ads().onInitialized.Subscribe([&] { ++started; });
    EXPECT_FALSE(s.Ads().IsInitialized());
    Ticks(2);
    ASSERT_TRUE(s.Ads().IsRewardedReady());
    EXPECT_EQ(started, 1);

    std::vector<bool> answers;
    s.Ads().ShowRewarded("FreeUpgrade", [&](bool earned) { answers.push_back(earned); });
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    Ticks(2);
    EXPECT_TRUE(s.LocalAds().VideoCard()) << "the video card shows while it runs";
    // While one video runs, no other is on offer.
    EXPECT_FALSE(s.Ads().IsRewardedReady());
    EXPECT_TRUE(answers.empty());
    Seconds(1.2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // Goes well past the one-second video, so a second answer would be caught.
    Seconds(2);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(s.LocalAds().VideoCard());
    EXPECT_NE(LogText().find(R"({"service":"ads","call":"ShowRewarded","placement":"FreeUpgrade"})"), std::string::npos);
}

TEST_F(ServicesTest, VideoClosedEarlyGrantsNothing) {
    auto& s = Start(kFast);
    Ticks(2);
    std::vector<bool> answers;
    s.Ads().ShowRewarded("EarnGems", [&](bool earned) { answers.push_back(earned); });
    Ticks(5);
    ASSERT_TRUE(s.LocalAds().VideoCard());
    // Closes the card after five ticks, long before the video's second is up.
    s.LocalAds().VideoCard().primary->onClick.Emit();
    Ticks(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    Seconds(2);  // the countdown would have ended by now: still one answer, still nothing earned
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(ServicesTest, RewardedRequestThatCannotShowAnswersFalseNextTick) {
    const char* cases[][2] = {{"ads.initialized", "false"}, {"ads.rewardedReady", "false"}, {"ads.failToShow", "true"}};
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        auto& s = Start(kFast);
        Ticks(2);
        // Set after the two starting ticks, so the request meets a provider that had already
        // started and is refused by this one setting.
        env.services.Set(key, value);
        std::vector<bool> answers;
        s.Ads().ShowRewarded("Bonus", [&](bool earned) { answers.push_back(earned); });
        EXPECT_TRUE(answers.empty());
        Ticks(1);
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_FALSE(s.LocalAds().VideoCard());
        // Ends these services, so that the next case starts its own; s must not be used after
        // this.
        services.reset();
    }
}

TEST_F(ServicesTest, InterstitialsAnswerOnceEachAndWaitTheirTurn) {
    auto& s = Start(kFast);
    Ticks(2);
    int closed = 0, failed = 0;
    s.Ads().onInterstitialClosed.Subscribe([&] { ++closed; });
    s.Ads().onInterstitialFailedToLoad.Subscribe([&] { ++failed; });
    s.Ads().ShowInterstitial("LevelComplete");
    s.Ads().ShowInterstitial("ChestRoom");
    // Two requests are now waiting, and neither has been reported inside its call.
    EXPECT_EQ(closed, 0);
    Ticks(3);
    ASSERT_TRUE(s.LocalAds().InterstitialCard());
    s.LocalAds().InterstitialCard().primary->onClick.Emit();
    Ticks(2);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(s.LocalAds().InterstitialCard()) << "the second one shows after the first";
    // Outlasts the one-second interstitial without a click, taking closed from 1 to 2.
    Seconds(1.5);  // closes itself
    EXPECT_EQ(closed, 2);

    env.services.Set("ads.interstitialReady", "false");
    s.Ads().ShowInterstitial("LevelComplete");
    Ticks(3);
    // An interstitial that is not ready reports a failed load and no close, so closed stays at 2.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(closed, 2);
}

TEST_F(ServicesTest, BannerShowsOnceStartedAndHides) {
    auto& s = Start(R"({"ads": {"initializeDelaySeconds": 0.5}})");
    s.Ads().ShowBanner("default");
    Ticks(3);
    EXPECT_FALSE(s.Ads().IsBannerShown()) << "the mediation has not started yet";
    Seconds(1);
    // The request made before the start was kept: nobody asked for the banner again.
    EXPECT_TRUE(s.Ads().IsBannerShown());
    s.Ads().ShowBanner("default");
    // Shows are not counted: one hide undoes both requests.
    s.Ads().HideBanner();
    Ticks(3);
    EXPECT_FALSE(s.Ads().IsBannerShown());
}
