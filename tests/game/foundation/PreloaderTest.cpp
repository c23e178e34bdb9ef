#include "game/foundation/preloader/Preloader.h"

#include "game/foundation/abtest/ABMenu.h"
#include "game/foundation/components/ConsentScreens.h"

#include "engine/core/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/foundation/preloader/PreloaderView.h"
#include "game/foundation/preloader/SdkSceneController.h"
#include "platform/Consent.h"

#include <gmock/gmock.h>

namespace Game::test::foundation {
namespace {

/// Answers on demand, as the publisher's consent module does on its own schedule.
class ManualConsent : public qv::platform::Consent {
public:
    void Request(std::function<void(bool)> done) override { pending.push_back(std::move(done)); }
    bool HasAnswer() const override { return answered; }
    bool Granted() const override { return answered; }
    void Answer() {
        answered = true;
        for (auto& done : pending) done(true);
        pending.clear();
    }
    bool answered = false;
    std::vector<std::function<void(bool)>> pending;
};

struct PreloaderTest : ::testing::Test {
    void SetUp() override { Preloader::ResetForNewProcess(); }
    void TearDown() override { Preloader::ResetForNewProcess(); }

    /// Starts the preloader with an SDK scene over `consent` and a main scene that records its activation.
    Preloader& Start() {
        Preloader& preloader = StartPreloader(
            world, [this](qv::Scene& scene) { scene.CreateObject("Sdk").AddComponent<SdkSceneController>().SetConsent(&consent); },
            [this](qv::Scene& scene) { mainBuilt = true; });
        Preloader::Completed().AddListener(Zelmo::Callback<>(&completedOwner, [this] { ++completed; }));
        return preloader;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            world.Tick();
            if (Preloader* p = Preloader::Instance()) bar.push_back(p->Owner().GetComponent<PreloaderView>()->Progress());
        }
    }

    qv::World world{1};
    ManualConsent consent;
    bool mainBuilt = false;
    int completed = 0;
    Zelmo::Lifetime completedOwner;
    std::vector<float> bar;
};

TEST_F(PreloaderTest, WithoutAPreloaderTheGateIsOpen) {
    EXPECT_TRUE(Preloader::IsReady());
    EXPECT_TRUE(Preloader::IsCompleted());
    Preloader::SetReadyState();
    Preloader::SetCompletedState();
    EXPECT_EQ(Preloader::Instance(), nullptr);
}

TEST_F(PreloaderTest, LoadsBothScenesWaitsForReadyAndCompletedThenFadesAndUnloads) {
    Start();
    Ticks(1);
    ASSERT_NE(Preloader::Instance(), nullptr);
    EXPECT_FALSE(Preloader::IsReady());
    Ticks(12);
    EXPECT_TRUE(mainBuilt);
    EXPECT_TRUE(world.FindScene("Main")->IsActivated());
    EXPECT_FALSE(Preloader::IsReady());  // the consent has not answered
    EXPECT_FLOAT_EQ(bar.back(), 0.8f);
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));

    consent.Answer();
    EXPECT_TRUE(Preloader::IsReady());
    Ticks(30);  // the bar fills in a quarter second, then waits for the first level
    EXPECT_FLOAT_EQ(bar.back(), 1.0f);
    EXPECT_EQ(completed, 0);

    Preloader::SetCompletedState();
    EXPECT_FALSE(Preloader::IsReady());  // ready no longer, while the preloader still exists
    EXPECT_TRUE(Preloader::IsCompleted());
    Ticks(45);
    EXPECT_EQ(world.FindScene("Preloader"), nullptr);
    EXPECT_EQ(Preloader::Instance(), nullptr);
    EXPECT_EQ(completed, 1);
    Ticks(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(PreloaderTest, TheStartUpScreensWaitHiddenInItsSceneAndGoWithIt) {
    consent.answered = true;
    Start();
    Ticks(3);
    ABMenu* menu = Preloader::Instance()->GetABMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(GdprPopup::Instance(), nullptr);
    ASSERT_NE(TrackingRequestPopup::Instance(), nullptr);
    for (const qv::Component* screen : std::initializer_list<const qv::Component*>{menu, GdprPopup::Instance(), TrackingRequestPopup::Instance()})
        EXPECT_EQ(&screen->Owner().GetScene(), world.FindScene("Preloader"));
    EXPECT_FALSE(menu->Owner().ActiveSelf());
    EXPECT_FALSE(GdprPopup::Instance()->Owner().Find("Content")->ActiveSelf());
    EXPECT_FALSE(TrackingRequestPopup::Instance()->Owner().Find("Content")->ActiveSelf());

    Preloader::SetCompletedState();
    Ticks(60);
    EXPECT_EQ(GdprPopup::Instance(), nullptr);
    EXPECT_EQ(TrackingRequestPopup::Instance(), nullptr);
}

TEST_F(PreloaderTest, ALevelRequestedBeforeTheReadyCheckStillEndsThePreloader) {
    consent.answered = true;  // ready as soon as the SDK scene is created
    Start();
    Ticks(3);
    ASSERT_EQ(Preloader::Instance()->State(), PreloaderState::Ready);
    // The main scene's context initialises and the first level is requested while the bar still loads.
    Preloader::SetCompletedState();
    Ticks(90);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(world.FindScene("Preloader"), nullptr);
}

}  // namespace
}  // namespace Game::test::foundation

#include "tests/game/foundation/ShotFixture.h"

namespace Game::test::foundation {
namespace {

struct PreloaderShotTest : ShotFixture {};

TEST_F(PreloaderShotTest, TheCoverFillsTheScreenWithTheBarAtItsProgress) {
    PreloaderView& view = BuildPreloaderView(world.ActiveScene());
    view.SetProgress(0.6f);
    Ticks(1);
    const qv::Image shot = Shoot("preloader.png");
    // The sky of the cover, not the camera's clear colour, at the top corner.
    const qv::Vec3 sky = Pixel(shot, 10, 10);
    EXPECT_NEAR(sky.r, 0x8F, 12);
    // The yellow fill at 40 % across the bar, and the empty back at 90 %.
    const int barY = kScreen.y - static_cast<int>(420.0f / 1920 * kScreen.y);
    const qv::Vec3 filled = Pixel(shot, kScreen.x / 2 - 60, barY), empty = Pixel(shot, kScreen.x / 2 + 150, barY);
    EXPECT_GT(filled.r, filled.b + 60);
    EXPECT_LT(empty.r, filled.r - 40);
}

}  // namespace
}  // namespace Game::test::foundation
