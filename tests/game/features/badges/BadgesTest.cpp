/*
 * Follows a badge from the gym level that earns it, through its unlock popup, to storage and the
 * badges popup, with the real views and controllers on the popups' context. Complete() sets the
 * level type and sends the completion event, which raises the model's count and opens the unlock
 * popup; Claim closes it, and the rise of the level number saves the count. A journal in the same
 * context keeps the order of events, and a fixed level sequence makes the captions of places not
 * yet earned predictable. Model and storage are checked apart, because between the completion and
 * the rise they differ on purpose.
 */
#include "game/features/badges/BadgeUnlockPopupController.h"
#include "game/features/badges/BadgesButtonController.h"
#include "game/features/badges/BadgesController.h"
#include "game/features/badges/BadgesLayout.h"
#include "game/features/badges/BadgesPopupController.h"
#include "engine/ui/UiLayer.h"
#include "game/foundation/components/UiKit.h"
#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/BadgesEvents.h"
#include "game/foundation/services/ILevelsService.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Game::test::badges {
namespace {

/// A sequence of our own: every third level (2, 5, 8, ...) is a gym level.
class GymEveryThird : public ILevelsService {
public:
    void Initialize() override {}
    // Throwing makes a test fail loudly if the badges code ever comes to need level data, instead
    // of working on made-up data.
    const LevelData& GetLevelData(int) const override { throw std::logic_error("no level data in this test"); }
    bool IsFirstCycle(int, LevelType) const override { return true; }
    // Levels count from 0 here, while captions show them one higher: gym levels 2, 5 and 8 appear
    // as 3, 6 and 9.
    LevelType GetLevelType(int level) const override { return level % 3 == 2 ? LevelType::Gym : LevelType::Regular; }
    int GetLevelIndex(int level, LevelType) const override { return level; }
    int GetRegularLevelsCycle() const override { return 1; }
};

/// Writes down the badges' events and the flashes, in order.
class BadgesJournal : public Zelmo::Controller {
public:
    explicit BadgesJournal(Zelmo::testing::Journal& journal) : _journal(journal) {
        Note(GameEvents::Flash, "Flash");
        Note(BadgesEvents::UnlockStart, "UnlockStart");
        Note(BadgesEvents::Shown, "Shown");
        Note(BadgesEvents::UnlockComplete, "UnlockComplete");
    }

private:
    // The name is captured by copy, since the listener runs long after this call's argument is
    // gone.
    void Note(const Zelmo::ZelmoEvent<>& event, std::string name) {
        AddListener(event, {this, [this, name] { _journal.Add(name); }});
    }
    Zelmo::testing::Journal& _journal;
};

/// The interface element of that name under `root`, at any depth.
qv::Component& Named(qv::GameObject& root, std::string_view name) {
    // An explicit stack walks the tree depth first and takes the last child first, so among
    // siblings of the same name the later one is found. An object of that name without a
    // RectTransform is passed over, but its children are still searched.
    std::vector<qv::GameObject*> open{&root};
    while (!open.empty()) {
        qv::GameObject* node = open.back();
        open.pop_back();
        if (node->Name() == name)
            if (auto* rect = node->GetComponent<qv::ui::RectTransform>()) return *rect;
        for (size_t i = 0; i < node->ChildCount(); ++i) open.push_back(&node->Child(i));
    }
    // Throwing lets callers use the returned reference without a null check, and the message says
    // which name was wrong.
    throw std::logic_error("no element named " + std::string(name));
}

// Has the signature a badge template needs; without a parent the badge becomes an object of the
// scene itself.
BadgeView& BareBadge(qv::Scene& scene, qv::GameObject* parent) {
    qv::GameObject& root = parent ? parent->CreateChild("Badge") : scene.CreateObject("Badge");
    return root.AddComponent<BadgeView>();
}

/// Three badges authored; the badges feature's views and controllers on the popups' context.
struct BadgesTest : popups::PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        // The templates have to be in place before Start, because the views are built with
        // settings.TotalBadges() places.
        for (int i = 0; i < 3; ++i) settings.BadgeTemplates.push_back({"Badge" + std::to_string(i), &BareBadge});
        Start(
            [this](qv::GameObject& root) {
                auto& hud = UiKit::MakeCanvas(*scene, "Hud", qv::ui::UiLayer::HeadsUp, &root);
                views = BuildBadgesViews(*scene, root, hud.Owner(), &root, *sprites, settings.TotalBadges());
            },
            [this](Zelmo::testing::TestContext& c) {
                c.BindInstance(settings);
                c.BindInstance<ILevelsService, GymEveryThird>(levels);
                c.BindController<BadgesJournal>();
                c.BindFromHierarchy<BadgesButtonView>();
                c.BindFromHierarchy<BadgesPopupView>();
                c.BindFromHierarchy<BadgeUnlockSceneView>();
                c.BindFromHierarchy<BadgeUnlockPopupView>();
                c.BindController<BadgesController>();
                c.BindController<BadgesButtonController>();
                c.BindController<BadgesPopupController>().NonLazy();
                c.BindController<BadgeUnlockPopupController>().NonLazy();
                // These names are the keys by which FindPopup below and ShowPopup in the tests
                // reach the controllers, so they have to agree.
                popupsData.RegisterPopup<BadgesPopupController>("Badges");
                popupsData.RegisterPopup<BadgeUnlockPopupController>("BadgeUnlock");
            });
        auto& manager = dynamic_cast<Zelmo::PopupsController&>(*popups);
        popup = dynamic_cast<BadgesPopupController*>(manager.FindPopup("Badges"));
        unlock = dynamic_cast<BadgeUnlockPopupController*>(manager.FindPopup("BadgeUnlock"));
    }
    void Complete(LevelType type) {
        // The completion event carries no level type, so the model must hold it before the event
        // goes out.
        model->LevelType = type;
        Dispatch(LevelEvents::Completed);
        Ticks(30);
    }
    void Dispatch(const Zelmo::ZelmoEvent<>& event) { eventJournal->DispatchEvent(event); }
    // Reads what was really stored, not the model's count; with nothing saved yet the answer is 0.
    int SavedBadges() {
        auto saved = storage->LoadData<PlayerStateData>(PlayerStateData::PlayerStateKey);
        return saved ? saved->BadgesUnlocked : 0;
    }

    BadgesSettings settings;
    GymEveryThird levels;
    BadgesViews views;
    BadgesPopupController* popup = nullptr;
    BadgeUnlockPopupController* unlock = nullptr;
};

TEST_F(BadgesTest, OnlyACompletedGymLevelEarnsABadgeUpToTheLastAuthored) {
    for (LevelType type : {LevelType::Regular, LevelType::Bonus, LevelType::Boss}) Complete(type);
    model->LevelType = LevelType::Gym;
    // The level is a gym level this time, but it was failed, and only completion earns a badge.
    eventJournal->DispatchEvent(LevelEvents::Failed, FailType::Axe);
    Ticks(5);
    EXPECT_EQ(model->BadgesUnlocked, 0);
    EXPECT_TRUE(popups->IsEmpty());

    for (int earned = 1; earned <= 3; ++earned) {
        Complete(LevelType::Gym);
        EXPECT_EQ(model->BadgesUnlocked, earned);
        ASSERT_TRUE(unlock->IsPopupShown());
        Tap(Named(views.UnlockPopup->Owner(), "Claim"));
        // Leaving the level is what stores the badge just earned, so each round ends with it.
        model->IncreaseLevelNumber();
    }
    EXPECT_EQ(SavedBadges(), 3);
    // All three earned: a fourth gym level neither saves nor opens a popup.
    journal.entries.clear();
    // The journal was emptied just before, so its staying empty proves that not even a flash was
    // sent.
    Complete(LevelType::Gym);
    EXPECT_EQ(model->BadgesUnlocked, 3);
    EXPECT_TRUE(popups->IsEmpty());
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(BadgesTest, ABadgeReachesStorageWithTheLevelsRiseSoAQuitOnTheWinPopupEarnsItOnce) {
    Complete(LevelType::Gym);
    EXPECT_EQ(model->BadgesUnlocked, 1);
    // Another save while the win popup is open (gems of a feature) leaves the badge out...
    model->IncreaseGemsCount({10, qv::Vec3{0}, GemsChangerGroupType::Meta, GemsChangerId::Win});
    // The model already counts 1 here, but a save made for another reason still writes the old 0.
    EXPECT_EQ(SavedBadges(), 0);
    // ... a quit now and a replay of the level earn it once; leaving the level saves it.
    model->LoadPlayerState();
    // Loading puts the model back to what storage holds, as a new run would.
    EXPECT_EQ(model->BadgesUnlocked, 0);
    // The first completion's popup is still open and has to be closed before the level is played
    // again.
    Tap(Named(views.UnlockPopup->Owner(), "Claim"));
    Complete(LevelType::Gym);
    model->IncreaseLevelNumber();
    EXPECT_EQ(SavedBadges(), 1);
    EXPECT_EQ(model->BadgesUnlocked, 1);
}

TEST_F(BadgesTest, TheUnlockPresentationFlashesInAndOutAndTheButtonFollows) {
    Dispatch(LevelEvents::Loaded);
    // No badge is earned yet, so loading a level does not bring the button out.
    EXPECT_FALSE(views.Button->IsVisible());
    Complete(LevelType::Gym);
    ASSERT_TRUE(unlock->IsPopupShown());
    ASSERT_NE(unlock->Badge(), nullptr);
    // The copy hangs under the stage's placeholder, not in the popup's own view.
    EXPECT_EQ(unlock->Badge()->Owner().Parent(), &views.UnlockStage->BadgePlaceholder());
    EXPECT_TRUE(views.UnlockStage->Owner().ActiveSelf());
    // Shown comes ShowDelay (0.75 s) after the start; 30 ticks have passed.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Flash", "UnlockStart"}));
    // That makes 50 ticks since the start: at a sixtieth of a second each, about 0.83 s, where the
    // first 30 made only 0.5 s.
    Ticks(20);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Flash", "UnlockStart", "Shown"}));

    // The handle turns false once its object is destroyed, which a plain pointer could not show.
    qv::Handle<qv::GameObject> copyHandle(&unlock->Badge()->Owner());
    Tap(Named(views.UnlockPopup->Owner(), "Claim"));
    EXPECT_FALSE(unlock->IsPopupShown());
    EXPECT_FALSE(copyHandle);
    EXPECT_FALSE(views.UnlockStage->Owner().ActiveSelf());
    // The closing flash comes before UnlockComplete, and the button is out by then.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Flash", "UnlockStart", "Shown", "Flash", "UnlockComplete"}));
    EXPECT_TRUE(views.Button->IsVisible());
    Dispatch(LevelEvents::Started);
    Ticks(30);
    EXPECT_FALSE(views.Button->IsVisible());
}

TEST_F(BadgesTest, ThePopupMakesEachCopyOnceAndNamesTheGymLevelOfEachPlaceNotEarned) {
    // Setting the count directly gives an earned badge without running the unlock popup.
    model->BadgesUnlocked = 1;
    Tap(Named(views.Button->Owner(), "Badges"));  // hidden: a tap does nothing
    EXPECT_FALSE(popup->IsPopupShown());
    Dispatch(LevelEvents::Loaded);
    Ticks(30);
    Tap(Named(views.Button->Owner(), "Badges"));
    ASSERT_TRUE(popup->IsPopupShown());
    EXPECT_EQ(popup->BadgeCopies(), 1);
    BadgesPopupView& view = *views.Popup;
    // An earned badge takes the place of its slot, so slot 0 is hidden and only places not earned
    // keep a caption.
    EXPECT_FALSE(view.IsSlotShown(0));
    EXPECT_TRUE(view.IsSlotShown(1));
    // Badge k is earned by the (k+1)-th gym level: the second and third are levels 6 and 9 as shown.
    EXPECT_EQ(view.GetSlot(1)->LevelText(), "LEVEL 6");
    EXPECT_EQ(view.GetSlot(2)->LevelText(), "LEVEL 9");

    // The popup needs time to pop in before it is tapped, and time to close after the tap.
    Ticks(30);
    Tap(Named(view.Owner(), "Close"));
    Ticks(30);
    EXPECT_FALSE(popup->IsPopupShown());
    model->BadgesUnlocked = 2;
    popups->ShowPopup("Badges");
    Ticks(2);
    // Only the second badge is new at this opening. Had the first been built again, the count
    // would be 3 and placeholder 0 would hold two children.
    EXPECT_EQ(popup->BadgeCopies(), 2);
    EXPECT_EQ(view.GetPlaceholder(0)->ChildCount(), 1u);
    EXPECT_EQ(view.GetPlaceholder(1)->ChildCount(), 1u);
    EXPECT_EQ(view.GetSlot(2)->LevelText(), "LEVEL 9");
}

TEST_F(BadgesTest, AScreenTapClosesOnlyOnceThePopupHasPoppedIn) {
    model->BadgesUnlocked = 1;
    popups->ShowPopup("Badges");
    // One tick is too short for the popup to finish popping in, so the tap that follows must be
    // ignored.
    Ticks(1);
    Tap(Named(views.Popup->Owner(), "Screen"));
    EXPECT_TRUE(popup->IsPopupShown());
    Ticks(40);
    Tap(Named(views.Popup->Owner(), "Screen"));
    Ticks(40);
    EXPECT_FALSE(popup->IsPopupShown());
}

TEST_F(BadgesTest, BadgesSwayByColumnAboutTheirFacingAngle) {
    // These values are set after the controllers were made, so SwayAngle has to read the settings
    // at each call.
    settings.ColCount = 3;
    settings.ShakeSpeed = 2;
    settings.ShakeAmplitude = 4;
    settings.ShakeColDelay = 0.15f;
    const double t = 1.3;
    // With three columns, badges 0 and 3 stand in the same one and sway together.
    EXPECT_FLOAT_EQ(popup->SwayAngle(0, t), popup->SwayAngle(3, t));
    // Badge 1 is ShakeColDelay ahead of badge 0.
    EXPECT_FLOAT_EQ(popup->SwayAngle(1, t), popup->SwayAngle(0, t + 0.15));
    EXPECT_FLOAT_EQ(popup->SwayAngle(0, 0), 180);
    // Worked through: 2 * 1.3 = 2.6, whose sine is about 0.516, and 180 + 4 * 0.516 is about
    // 182.06. Badge 1 uses 2 * 1.45 = 2.9 instead and stands near 180.96.
    EXPECT_NEAR(popup->SwayAngle(0, t), 180 + 4 * std::sin(2 * t), 1e-4);
}

TEST_F(BadgesTest, TheLastRowsLevelsStayClearOfThePanelsRim) {
    // The game's six places: two rows, the lower row's captions nearest the rim.
    qv::GameObject& root = scene->CreateObject("SixBadges");
    // The fixture's own views have three places, so a second set with six is built beside them.
    auto& hud = UiKit::MakeCanvas(*scene, "SixBadgesHud", qv::ui::UiLayer::HeadsUp, &root);
    BadgesViews six = BuildBadgesViews(*scene, root, hud.Owner(), &root, *sprites, 6);
    auto& panel = static_cast<qv::ui::RectTransform&>(Named(six.Popup->Owner(), "Panel"));
    const qv::UiRect rim = panel.ScreenRect();
    // Converts screen pixels to layout units, so the limit holds at any screen size: a panel 900
    // units high drawn on 450 pixels gives 2, and a gap of 15 pixels counts as 30 units.
    const float unitsPerPixel = panel.SizeDelta().y / rim.height;
    int captions = 0;
    std::vector<qv::GameObject*> open{&six.Popup->Owner()};
    while (!open.empty()) {
        qv::GameObject* node = open.back();
        open.pop_back();
        // The children are added before the name check, since the continue below would otherwise
        // cut off everything under an object of another name.
        for (size_t i = 0; i < node->ChildCount(); ++i) open.push_back(&node->Child(i));
        if (node->Name() != "Level") continue;
        const qv::UiRect label = node->GetComponent<qv::ui::RectTransform>()->ScreenRect();
        // Taking the smaller of the gaps to both edges measures the nearer one, whichever way the
        // screen's y runs.
        const float below = std::min(rim.y + rim.height - (label.y + label.height), label.y - rim.y) * unitsPerPixel;
        // The panel's rim is drawn about 20 units thick inside its edge; a caption nearer than 30 touches it.
        EXPECT_GE(below, 30.0f) << "a caption " << below << " units from the panel's edge";
        ++captions;
    }
    // Without this count the test would pass even if no caption were found.
    EXPECT_EQ(captions, 6);
}

}  // namespace
}  // namespace Game::test::badges
