/*
 * Drives the start-up consent, tracking and A/B menu screens, first on hand-built objects and
 * later on the screens the builders make. The consent popup listens to three switches and enables
 * its Play button once all three are on; a press on Play then ends the routine the caller started.
 * Between the two sets, the switch itself is tested, whose silent SetValue and announcing Press
 * the fake switch copies. Time moves through ticks, so a test starts a routine, presses, ticks,
 * and then checks the routine's handle and the content's visibility.
 */
#include "game/foundation/components/ConsentScreens.h"

#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Game::test {
namespace {

// Replaces a real switch without drawing or sliding. SetValue stores quietly, while Press flips
// the state before it invokes the signal, so a listener that reads IsEnabled sees the new value.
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
        // Hidden only after the activation above, so that the test can see ShowRoutine turn it on.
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
    // The fakes start on, so finding them off here shows that the popup cleared them during
    // set-up, before it was shown.
    EXPECT_FALSE(a.on || b.on || c.on);
    // The routine runs up to its first wait inside StartRoutine: the content is already visible
    // below without a tick.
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
    // Consent can be withdrawn: one switch going off disables Play again through the signal, with
    // no tick in between.
    a.Press();
    EXPECT_FALSE(gdpr.IsConfirmed());
    EXPECT_FALSE(play.IsEnabled());
    a.Press();

    // An enabled Play is not enough to finish; the routine must go on waiting for the press.
    world.Tick();
    EXPECT_TRUE(showing.IsRunning());
    play.OnPointerDown({});
    play.OnPointerUp({}, true);
    world.Tick();
    EXPECT_FALSE(showing.IsRunning());
    EXPECT_FALSE(content.ActiveSelf());
}

// Unlike the consent popup, this one leaves its content visible when the routine ends, so the
// caller has to call Hide.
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

#include "game/foundation/components/Switcher.h"

namespace Game::test {
namespace {

struct SwitcherTest : ::testing::Test {
    SwitcherTest() {
        track.SetSizeDelta({200, 100});
        switcher.SetColors(on, off);
        switcher.SetParts({&track, &image, &knob, nullptr});
        switcher.Changed().AddListener(Zelmo::Callback<bool>(&owner, [this](const bool& value) { heard.push_back(value); }));
    }
    // Counts 60 ticks to a second. Adding 0.5 rounds to the nearest tick, because a product such
    // as 0.15 * 60 may come out just under 9 and would lose a tick to truncation.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Tick();
    }
    qv::World world{1};
    qv::GameObject& object = world.CreateObject("switch");
    qv::ui::RectTransform& track = object.AddComponent<qv::ui::RectTransform>();
    qv::ui::Image& image = object.AddComponent<qv::ui::Image>();
    qv::ui::RectTransform& knob = world.CreateObject("knob", &object).AddComponent<qv::ui::RectTransform>();
    Switcher& switcher = object.AddComponent<Switcher>();
    const qv::Vec4 on{0, 1, 0, 1}, off{0.5f, 0.5f, 0.5f, 1};
    Zelmo::Lifetime owner;
    std::vector<bool> heard;
};

TEST_F(SwitcherTest, SetValueIsSilentAndAPressSlidesTheKnobWhileLocked) {
    // Half the 80-unit knob plus half the room the 200-unit track leaves beside it.
    switcher.SetValue(true);
    EXPECT_TRUE(switcher.IsEnabled());
    // No tick has passed yet: SetValue puts the knob in place at once, and only a press slides it.
    EXPECT_FLOAT_EQ(knob.AnchoredPosition().x, 50);
    EXPECT_EQ(image.Color(), on);
    EXPECT_TRUE(heard.empty());

    // State and announcement change at the start of the slide; the knob and the lock follow over
    // the next ticks.
    switcher.Press();
    EXPECT_FALSE(switcher.IsEnabled());
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(switcher.IsLocked());
    Seconds(0.05);
    switcher.OnPointerDown({});  // a second tap during the slide
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_GT(knob.AnchoredPosition().x, -50);
    EXPECT_LT(knob.AnchoredPosition().x, 50);
    // Nine ticks on top of the three above: the slide must be over after 12.
    Seconds(0.15);
    EXPECT_FALSE(switcher.IsLocked());
    EXPECT_FLOAT_EQ(knob.AnchoredPosition().x, -50);
    EXPECT_EQ(image.Color(), off);

    // Hidden mid-slide: it ends at its new state and takes the next press.
    switcher.Press();
    // Ticks can't be relied on to finish a slide on a hidden object, so deactivation must end it
    // at once. A lock left behind would make the switch refuse the press after it is shown again.
    object.SetActive(false);
    EXPECT_FALSE(switcher.IsLocked());
    EXPECT_FLOAT_EQ(knob.AnchoredPosition().x, 50);
    object.SetActive(true);
    switcher.Press();
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace Game::test

#include "engine/preferences/PreferencesStore.h"
#include "engine/scene/Scene.h"
#include "game/foundation/abtest/ABMenu.h"
#include "tests/game/foundation/ShotFixture.h"

#include <filesystem>

namespace Game::test::foundation {
namespace {

/// The start-up screens as built for the game, pressed through real touches and drawn.
struct StartScreensTest : ShotFixture {
    // Touches the centre of the element, which must have a RectTransform. Down and up each get a
    // tick of their own, so the input is handled by the time Tap returns and the caller can check
    // at once.
    void Tap(qv::GameObject& element) {
        const qv::UiRect r = element.GetComponent<qv::ui::RectTransform>()->ScreenRect();
        const qv::Vec2 at = qv::ui::RectCenter(r);
        input.InjectTouchDown(0, at);
        world.Tick();
        input.InjectTouchUp(0, at);
        world.Tick();
    }
    qv::GameObject& caller = world.CreateObject("caller");
};

TEST_F(StartScreensTest, TheConsentScreenTakesOnlyWhatThePlayerSwitchesOn) {
    GdprPopup& gdpr = BuildGdprPopup(world.ActiveScene(), 10);
    BuildTrackingRequestPopup(world.ActiveScene(), 10);
    EXPECT_EQ(GdprPopup::Instance(), &gdpr);
    qv::GameObject& content = *gdpr.Owner().Find("Content");
    EXPECT_FALSE(content.ActiveSelf());

    auto showing = caller.StartRoutine(gdpr.ShowRoutine());
    Ticks(2);
    qv::GameObject& panel = *content.Find("SafeArea/Panel");
    auto* play = panel.Find("Play")->GetComponent<TextButton>();
    std::vector<Switcher*> switches;
    // These paths must match the built hierarchy, since the results of Find are used without a
    // null check.
    for (const char* name : {"TermsSwitch/Track", "PrivacySwitch/Track", "DataSwitch/Track"})
        switches.push_back(panel.Find(name)->GetComponent<Switcher>());
    for (Switcher* s : switches) EXPECT_FALSE(s->IsEnabled());
    EXPECT_FALSE(play->IsEnabled());
    // A tap on the disabled button must not end the routine.
    Tap(*panel.Find("Play"));
    EXPECT_TRUE(showing.IsRunning());

    Tap(switches[0]->Owner());
    Tap(switches[1]->Owner());
    EXPECT_TRUE(switches[0]->IsEnabled() && switches[1]->IsEnabled());
    EXPECT_FALSE(play->IsEnabled());
    Tap(switches[2]->Owner());
    EXPECT_TRUE(gdpr.IsConfirmed());
    EXPECT_TRUE(play->IsEnabled());
    // Fifteen ticks outlast the 12 within which SwitcherTest sees a slide finish, so the shot
    // shows the final colour.
    Ticks(15);
    const qv::Image shot = Shoot("consent.png");
    // The third switch's track is green once on.
    const qv::UiRect track = switches[2]->Owner().GetComponent<qv::ui::RectTransform>()->ScreenRect();
    // Samples left of the centre, because the knob rests on the right when the switch is on. The
    // row is flipped between screen and image: a track at y 100 with height 50 is read at
    // kScreen.y - 130.
    const qv::Vec3 green = Pixel(shot, static_cast<int>(track.x + track.width * 0.3f), kScreen.y - static_cast<int>(track.y + track.height * 0.6f));
    EXPECT_GT(green.g, green.r + 40) << "at " << track.x << "," << track.y;

    Tap(*panel.Find("Play"));
    EXPECT_FALSE(showing.IsRunning());
    EXPECT_FALSE(content.ActiveSelf());
}

TEST_F(StartScreensTest, TheTrackingRequestAndTheABMenuReadWell) {
    TrackingRequestPopup& tracking = BuildTrackingRequestPopup(world.ActiveScene(), 10);
    auto waiting = caller.StartRoutine(tracking.ShowRoutine());
    Ticks(2);
    Shoot("tracking.png");
    Tap(*tracking.Owner().Find("Content/SafeArea/Panel/Continue"));
    EXPECT_FALSE(waiting.IsRunning());
    // The content outlives its routine, so without this it would still be on screen when the menu
    // is drawn.
    tracking.Hide();

    const auto folder = std::filesystem::path(::testing::TempDir()) / "qv-ab-menu-shot";
    // Clears what an interrupted earlier run may have left, so that stored choices can't shift the
    // counters checked below.
    std::filesystem::remove_all(folder);
    {
        // The inner block ends the store's life before its folder is removed.
        qv::PreferencesStore store(folder);
        ABMenu::ResetForNewProcess();
        ABMenu& menu = BuildABMenu(world.ActiveScene(), 10, &store);
        auto showing = caller.StartRoutine(menu.ShowAsync());
        Ticks(2);
        // One tap each way gives 1 and -1, so a counter may go below zero.
        Tap(*menu.Items().at(1)->Owner().Find("Right"));
        Tap(*menu.Items().at(3)->Owner().Find("Left"));
        EXPECT_EQ(menu.Items().at(1)->Counter(), 1);
        EXPECT_EQ(menu.Items().at(3)->Counter(), -1);
        Ticks(15);
        Shoot("ab-menu.png");
        Tap(*menu.Owner().Find("SafeArea/Panel/Confirm"));
        EXPECT_FALSE(showing.IsRunning());
        ABMenu::ResetForNewProcess();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Game::test::foundation
