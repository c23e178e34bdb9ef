/*
 * Starts the local services with a services.json or without one, then checks the configuration
 * they hold, the answers they give and the errors they log. Values arrive by two routes. A bad
 * value in the file, read while the services start, is logged and its default kept; a bad value
 * passed to env.services.Set on running services throws, and the value held before stays.
 */
#include "engine/core/Log.h"
#include "tests/platform/ServicesFixture.h"

using namespace qv;
using namespace qv::platform;
using namespace qv::platform::testing;

TEST_F(ServicesTest, ServicesFileSetsBehaviourAndRemoteValues) {
    auto& s = Start(R"({"ads": {"videoSeconds": 2.5}, "store": {"outcome": "pending"},
                        "network": {"reachable": false}, "remote": {"InGameAds": 2}})");
    EXPECT_EQ(s.Config().ads.videoSeconds, 2.5);
    EXPECT_EQ(s.Config().store.outcome, PurchaseOutcome::pending);
    EXPECT_FALSE(s.GetNetwork().IsReachable());
    // Register supplies a fallback and does not overwrite the file: InGameAds stays 2 although 0
    // is registered after the file was read, while TournamentNoCooldown, absent from the file,
    // gives its 0. A name found in neither place throws.
    s.Remote().Register("InGameAds", 0);
    s.Remote().Register("TournamentNoCooldown", 0);
    EXPECT_EQ(s.Remote().Value("InGameAds"), 2);
    EXPECT_EQ(s.Remote().Value("TournamentNoCooldown"), 0);
    EXPECT_THROW(s.Remote().Value("AudioAds"), std::out_of_range);
}

TEST_F(ServicesTest, BadServicesFileNamesWhatIsWrongAndKeepsTheDefaults) {
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"ads": {"videoSeconds": "long"}})", "ads.videoSeconds"},
        {R"({"ads": {"videoSeconds": -1}})", "videoSeconds: must be 0 to 3600 seconds"},
        {R"({"store": {"outcome": "maybe"}})", "unknown name 'maybe'"},
        {R"({"store": {"colour": 1}})", "store.colour: unknown key"},
        {R"({"remote": {"InGameAds": 1.5}})", "remote.InGameAds"},
        {R"({"ads": {)", "services.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The capture must exist before Start, because the file's errors are logged during it.
        LogCapture errors(LogLevel::Error);
        auto& s = Start(c.json);
        // ASSERT ends the test here because the failure texts below read Messages()[0], which an
        // empty log does not have.
        ASSERT_EQ(errors.Messages().size(), 1u);
        EXPECT_TRUE(errors.Contains("services.json")) << errors.Messages()[0];
        EXPECT_TRUE(errors.Contains(c.expected)) << errors.Messages()[0];
        EXPECT_EQ(ToJson(s.Config()), ToJson(ServicesConfig{}));
        // Start builds the new services before its assignment frees the old ones, so without this
        // reset two of them would share env for a moment.
        services.reset();
    }
}

TEST_F(ServicesTest, EveryBadValueIsReportedAndOnlyItKeepsItsDefault) {
    LogCapture errors(LogLevel::Error);
    auto& s = Start(R"({"ads": {"videoSeconds": "long", "rewardedReady": false, "interstitialSeconds": -2},
                        "store": {"outcome": "maybe", "currency": "EUR", "colour": 1},
                        "network": {"reachable": false}, "weather": {"rain": true},
                        "remote": {"InGameAds": 1.5, "TournamentNoCooldown": 1}})");
    for (const char* named : {"ads.videoSeconds", "interstitialSeconds: must be 0 to 3600", "store.outcome",
                              "store.colour: unknown key", "weather: unknown key", "remote.InGameAds"})
        EXPECT_TRUE(errors.Contains(named)) << named;
    // One error for each bad entry: weather counts once as a whole, with no second error for the
    // rain inside it.
    EXPECT_EQ(errors.Messages().size(), 6u);
    const ServicesConfig defaults;
    EXPECT_EQ(s.Config().ads.videoSeconds, defaults.ads.videoSeconds);
    EXPECT_EQ(s.Config().ads.interstitialSeconds, defaults.ads.interstitialSeconds);
    EXPECT_EQ(s.Config().store.outcome, defaults.store.outcome);
    EXPECT_FALSE(s.Config().ads.rewardedReady) << "the good values beside the bad ones count";
    EXPECT_EQ(s.Config().store.currency, "EUR");
    EXPECT_FALSE(s.GetNetwork().IsReachable());
    // The refused 1.5 leaves no entry at all, neither rounded to 1 nor stored as 0.
    EXPECT_EQ(s.Config().remote, (std::map<std::string, int>{{"TournamentNoCooldown", 1}}));
}

TEST_F(ServicesTest, ServiceKeysChangeBehaviourAndRefuseBadValues) {
    auto& s = Start();
    EXPECT_TRUE(s.GetNetwork().IsReachable());
    env.services.Set("network.reachable", "false");
    EXPECT_FALSE(s.GetNetwork().IsReachable());
    env.services.Set("ads.videoSeconds", "0.25");
    EXPECT_EQ(s.Config().ads.videoSeconds, 0.25);

    // The phone's system is the one the build ships on, unless a test asks for the other.
    EXPECT_TRUE(s.Device().IsAndroid());
    env.services.Set("device.system", "iOS");
    EXPECT_TRUE(s.Device().IsIOS());
    EXPECT_FALSE(s.Device().IsAndroid());

    s.Remote().Register("InGameAds", 0);
    env.services.Set("remote.InGameAds", "3");
    EXPECT_EQ(s.Remote().Value("InGameAds"), 3);

    // Gives the text of the refusal. "accepted" contains none of the names searched for below, so
    // a bad value that is let through fails its check.
    auto message = [&](const char* key, const char* value) {
        try {
            env.services.Set(key, value);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    EXPECT_NE(message("store.outcome", "maybe").find("store.outcome"), std::string::npos);
    EXPECT_NE(message("ads.videoSeconds", "-3").find("videoSeconds"), std::string::npos);
    EXPECT_NE(message("remote.InGameAds", "x").find("remote.InGameAds"), std::string::npos);
    EXPECT_NE(message("ads.colour", "1").find("ads.colour"), std::string::npos);
    EXPECT_NE(message("device.system", "Windows").find("device.system"), std::string::npos);
    EXPECT_TRUE(s.Device().IsIOS()) << "a system it does not know leaves the answer as it was";
    EXPECT_EQ(s.Config().store.outcome, PurchaseOutcome::success) << "a refused value changes nothing";
    // 0.25 came from the Set above, so a refusal keeps the last accepted value and does not go
    // back to the default.
    EXPECT_EQ(s.Config().ads.videoSeconds, 0.25);

    // The reference s dangles from here on; only env may still be used.
    services.reset();
    EXPECT_TRUE(env.services.Keys().empty()) << "every key goes with its provider";
}
