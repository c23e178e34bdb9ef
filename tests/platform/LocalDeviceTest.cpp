#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/platform/ServicesFixture.h"

using namespace qv;
using namespace qv::platform;
using namespace qv::platform::testing;

TEST_F(ServicesTest, BoardIsDeliveredOnceLaterAndNeverOnceDestroyed) {
    auto& s = Start(R"({"boards": {"deliverSeconds": 0.2}})");
    auto& level = world.CreateObject("Level");
    InWorldAds& network = s.Boards().Adverty();
    int delivered = 0, announced = 0;
    // The sum also tests the order: if the network announced before the board's own callback ran,
    // it would add 0 and announced would stay 0.
    network.onDelivered.Subscribe([&] { announced += delivered; });  // after the face's own callback
    GameObject& board = network.CreateBoard(level, 1.6f, 0.9f, [&] { ++delivered; });
    auto* renderer = board.GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The board exists at once, texture included, but stays undrawn until its delivery.
    EXPECT_FALSE(renderer->Enabled());
    ASSERT_TRUE(renderer->GetMaterial()->texture);
    EXPECT_EQ(delivered, 0);
    Seconds(0.5);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(renderer->Enabled());
    Seconds(1);
    EXPECT_EQ(delivered, 1);

    GameObject& gone = network.CreateBoard(level, 1, 1, [&] { ++delivered; });
    // Destroyed before the 0.2 seconds are up, so neither the board's callback nor the network's
    // event may run.
    gone.Destroy();
    Seconds(1);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(announced, 1);
    // Another network's delivery is not announced on this one.
    s.Boards().Anzu().CreateBoard(level, 1, 1, {});
    Seconds(0.5);
    // An announcement here would add the current delivered, 1, and make this 2.
    EXPECT_EQ(announced, 1);
}

TEST_F(ServicesTest, EachInWorldNetworkKeepsItsOwnCameraMenuModeAndConsent) {
    auto& s = Start();
    auto& camera = world.CreateObject("GameCamera").AddComponent<Camera>();
    s.Boards().Adverty().SetCamera(&camera);
    s.Boards().Anzu().SetMenuMode(true);
    s.Boards().Gadsme().AllowConsentDialog(false);
    EXPECT_TRUE(s.Boards().Anzu().IsMenuMode());
    EXPECT_FALSE(s.Boards().Gadsme().IsMenuMode());
    // A cast to a reference throws if the network is not the local class, so no null check is
    // needed.
    auto& adverty = dynamic_cast<LocalInWorldAds&>(s.Boards().Adverty());
    auto& gadsme = dynamic_cast<LocalInWorldAds&>(s.Boards().Gadsme());
    EXPECT_EQ(adverty.GetCamera(), &camera);
    // The camera and the consent setting were each given to one network; the other must still hold
    // its default.
    EXPECT_EQ(gadsme.GetCamera(), nullptr);
    EXPECT_FALSE(gadsme.IsConsentDialogAllowed());
    EXPECT_TRUE(adverty.IsConsentDialogAllowed());
    const std::string log = LogText();
    EXPECT_NE(log.find(R"("service":"boards","call":"SetCamera","network":"adverty","camera":"GameCamera")"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("call":"SetMenuMode","network":"anzu","on":true)"), std::string::npos) << log;
}

TEST_F(ServicesTest, ReviewAndHapticsAnswerWithoutADevice) {
    auto& s = Start();
    std::vector<ReviewError> answers;
    ReviewInfo info;
    // Used for both requests below. Each answer overwrites info, so a launch uses what the latest
    // request returned.
    auto request = [&] {
        s.Review().RequestReviewFlow([&](ReviewError error, ReviewInfo given) {
            answers.push_back(error);
            info = given;
        });
    };
    request();
    EXPECT_TRUE(answers.empty()) << "answered on a later tick";
    Ticks(1);
    ASSERT_EQ(answers, std::vector<ReviewError>{ReviewError::NoError});
    int done = 0;
    s.Review().LaunchReviewFlow(info, [&] { ++done; });
    Ticks(2);
    auto* local = dynamic_cast<LocalStoreReview*>(&s.Review());
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->Card()) << "the prompt waits for the player";
    EXPECT_EQ(done, 0);
    // The first launch already used this info, so this one shows no new prompt and just reports
    // done, while the first card stays open.
    s.Review().LaunchReviewFlow(info, [&] { ++done; });  // an info used once is spent
    Ticks(2);
    EXPECT_EQ(done, 1);
    local->Card().primary->onClick.Emit();
    Ticks(2);
    // The click ends the first launch: one report came from the spent info and one from the card.
    EXPECT_EQ(done, 2);

    env.services.Set("review.error", "NetworkError");
    request();
    Ticks(1);
    EXPECT_EQ(answers.back(), ReviewError::NetworkError);
    // A failed request hands back id 0. Launching with it still calls done, so the caller is not
    // left waiting.
    EXPECT_EQ(info.id, 0u);
    s.Review().LaunchReviewFlow(info, [&] { ++done; });
    Ticks(2);
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(local->Card()) << "no leave, no prompt";
    EXPECT_NE(LogText().find(R"("call":"ReviewFlowAnswered","error":"NetworkError")"), std::string::npos);

    env.services.Set("haptics.vibrator", "false");
    EXPECT_FALSE(s.GetHaptics().HasVibrator());
    // Without a vibrator the calls are still accepted, and OneShot is still logged.
    s.GetHaptics().OneShot(25, 128);
    s.GetHaptics().Waveform({0, 25, 50, 25}, {0, 255, 0, 255});
    s.GetHaptics().Cancel();
    Ticks(3);
    EXPECT_NE(LogText().find(R"("call":"OneShot","milliseconds":25,"amplitude":128)"), std::string::npos);
}

TEST_F(ServicesTest, ConsentAskedOnceAndKept) {
    auto& s = Start(R"({"consent": {"ask": true}})");
    std::vector<bool> answers;
    s.GetConsent().Request([&](bool granted) { answers.push_back(granted); });
    // Made while the first request is open: both share one card, and the single click below
    // answers both with false.
    s.GetConsent().Request([&](bool granted) { answers.push_back(granted); });
    Ticks(3);
    EXPECT_TRUE(answers.empty()) << "the card waits for the player";
    EXPECT_FALSE(s.GetConsent().HasAnswer());
    auto* provider = dynamic_cast<LocalConsent*>(&s.GetConsent());
    ASSERT_NE(provider, nullptr);
    provider->Card().secondary->onClick.Emit();
    Ticks(2);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    s.GetConsent().Request([&](bool granted) { answers.push_back(granted); });
    // Nothing is clicked this time; the stored refusal answers the third request.
    Ticks(2);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false})) << "asked once, the answer stands";
}

TEST_F(ServicesTest, APageWithNoBrowserToShowItIsOnlyLogged) {
    auto& s = Start();
    // Stops the test here if there is a browser, before OpenUrl could open a real page.
    ASSERT_FALSE(SystemBrowser::HasBrowser()) << "tests run with no display";
    s.GetBrowser().OpenUrl("https://quillavex.app/legal");
    EXPECT_NE(LogText().find(R"("call":"OpenUrl","url":"https://quillavex.app/legal","opened":false)"), std::string::npos);
}
