#include "engine/render/MeshRenderer.h"
#include "tests/platform/ServicesFixture.h"

using namespace qv;
using namespace qv::platform;
using namespace qv::platform::testing;

TEST_F(ServicesTest, BoardIsDeliveredOnceLaterAndNeverOnceDestroyed) {
    auto& s = Start(R"({"boards": {"deliverSeconds": 0.2}})");
    auto& level = world.CreateObject("Level");
    int delivered = 0;
    GameObject& board = s.Boards().CreateBoard(level, 1.6f, 0.9f, [&] { ++delivered; });
    auto* renderer = board.GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->Enabled());
    ASSERT_TRUE(renderer->GetMaterial()->texture);
    EXPECT_EQ(delivered, 0);
    Seconds(0.5);
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(renderer->Enabled());
    Seconds(1);
    EXPECT_EQ(delivered, 1);

    GameObject& gone = s.Boards().CreateBoard(level, 1, 1, [&] { ++delivered; });
    gone.Destroy();
    Seconds(1);
    EXPECT_EQ(delivered, 1);
}

TEST_F(ServicesTest, ReviewAndHapticsAnswerWithoutADevice) {
    auto& s = Start();
    int done = 0;
    s.Review().RequestReview([&] { ++done; });
    Ticks(2);
    EXPECT_EQ(done, 0) << "the prompt waits for the player";
    s.Review().RequestReview([&] { ++done; });  // asked again while it shows: answered at once
    Ticks(2);
    EXPECT_EQ(done, 1);

    env.services.Set("haptics.vibrator", "false");
    EXPECT_FALSE(s.GetHaptics().HasVibrator());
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
    Ticks(2);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false})) << "asked once, the answer stands";
}
