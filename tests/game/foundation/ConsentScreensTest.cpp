#include "game/foundation/components/ConsentScreens.h"

#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Game::test {
namespace {

struct FakeSwitch : ISwitcher {
    bool IsEnabled() const override { return on; }
    Zelmo::Signal<bool>& Changed() override { return changed; }
    void SetValue(bool enabled) override { on = enabled; }
    void Press() override {
        on = !on;
        changed.Invoke(on);
    }
    bool on = true;  // as authored: the screen must turn it off
    Zelmo::Signal<bool> changed;
};

struct ConsentScreensTest : ::testing::Test {
    void SetUp() override {
        root.SetActive(false);
        play.SetParts({nullptr, &label, 0, 0});
        gdprPointer = &root.AddComponent<GdprPopup>();  // created at the next activation, with its parts set
        gdprPointer->SetParts(&content, {&a, &b, &c}, &play);
        root.SetActive(true);
        content.SetActive(false);
    }
    qv::World world{1};
    qv::GameObject& root = world.CreateObject("consent");
    qv::GameObject& content = world.CreateObject("content", &root);
    qv::GameObject& button = world.CreateObject("play", &content);
    qv::ui::Text& label = button.AddComponent<qv::ui::Text>();
    TextButton& play = button.AddComponent<TextButton>();
    FakeSwitch a, b, c;
    GdprPopup* gdprPointer = nullptr;
};

TEST_F(ConsentScreensTest, ConsentIsOnlyWhatThePlayerGives) {
    GdprPopup& gdpr = *gdprPointer;
    EXPECT_EQ(GdprPopup::Instance(), &gdpr);
    EXPECT_FALSE(a.on || b.on || c.on);
    auto showing = root.StartRoutine(gdpr.ShowRoutine());
    EXPECT_TRUE(content.ActiveSelf());
    EXPECT_FALSE(a.on || b.on || c.on);  // nothing switched on for the player
    EXPECT_FALSE(gdpr.IsConfirmed());
    EXPECT_FALSE(play.IsEnabled());

    a.Press();
    b.Press();
    EXPECT_FALSE(play.IsEnabled());
    EXPECT_EQ(play.Text(), "PLAY!");
    c.Press();
    EXPECT_TRUE(gdpr.IsConfirmed());
    EXPECT_TRUE(play.IsEnabled());
    a.Press();
    EXPECT_FALSE(gdpr.IsConfirmed());
    EXPECT_FALSE(play.IsEnabled());
    a.Press();

    world.Tick();
    EXPECT_TRUE(showing.IsRunning());
    play.OnPointerDown({});
    play.OnPointerUp({}, true);
    world.Tick();
    EXPECT_FALSE(showing.IsRunning());
    EXPECT_FALSE(content.ActiveSelf());
}

TEST(TrackingRequestTest, WaitsForContinueAndStaysUntilHidden) {
    qv::World world{1};
    qv::GameObject& root = world.CreateObject("tracking");
    qv::GameObject& content = world.CreateObject("content", &root);
    auto& proceed = world.CreateObject("continue", &content).AddComponent<TextButton>();
    root.SetActive(false);
    auto& popup = root.AddComponent<TrackingRequestPopup>();
    popup.SetParts(&content, &proceed);
    root.SetActive(true);
    content.SetActive(false);
    auto showing = root.StartRoutine(popup.ShowRoutine());
    EXPECT_TRUE(content.ActiveSelf());
    proceed.OnPointerDown({});
    proceed.OnPointerUp({}, true);
    world.Tick();
    EXPECT_FALSE(showing.IsRunning());
    EXPECT_TRUE(content.ActiveSelf());
    popup.Hide();
    EXPECT_FALSE(content.ActiveSelf());
}

}  // namespace
}  // namespace Game::test
