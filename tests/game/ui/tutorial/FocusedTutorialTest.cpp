/*
 * Runs the tutorial that dims the screen and lifts one button above the dimming until it is
 * tapped. Tests dispatch events at the root controller: a loaded level offers the upgrade button,
 * the start of a squad upgrade offers the evolve button. The controller starts only if the button
 * can be used and its key is not yet stored, and it stores the key as it starts. The tests then
 * tick, tap or hide the button, and check that it is back under its own parent with no dimming
 * left.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/UiLayer.h"
#include "framework/popups/BasePopupController.h"
#include "game/foundation/components/UiKit.h"
#include "game/foundation/core/App.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/foundation/services/UpgradesService.h"
#include "game/ui/buttons/UpgradeButtonLayout.h"
#include "game/ui/popups/MonstersUpgradePopupLayout.h"
#include "game/ui/tutorial/FocusedTutorialController.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

namespace Game::test::popups {
namespace {

/// A popup that is only there to be waited for.
struct WaitPopupView : qv::Component {};
class WaitPopup : public Zelmo::BasePopupController<> {
public:
    explicit WaitPopup(WaitPopupView& view) : BasePopupController(view) {}

protected:
    void OnPopupShown() override {}
};

struct FocusedTutorialTest : PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        // The mode belongs to the whole process, not to this fixture, so it is set afresh here and
        // reset again in TearDown. Otherwise the editor test would change the tests that run after
        // it.
        App::ResetForNewProcess();
        App::SetMode(App::Mode::Production);
        // A fixed screen size gives the raw tap positions in the tests a fixed meaning.
        ui.SetScreenSize({1080, 1920});
        upgrades.PowerPriceBase = 100;  // the first upgrade costs 140
        upgrades.RoundRule = {{0, 1}};
        settings.HandSpeed = 3;
        settings.HandAmplitude = 20;
        settings.HandOffset = {-110, -150};
        Start(
            [this](qv::GameObject& root) {
                // The button gets a parent named "Hud", which the tests look for to see that it
                // was put back where it came from.
                auto& hud = UiKit::MakeCanvas(*scene, "Hud", qv::ui::UiLayer::HeadsUp, &root);
                upgradeView = &BuildUpgradeButtonView(*scene, &hud.Owner(), *sprites);
                evolveView = &BuildMonstersUpgradePopupView(*scene, &root, *sprites);
                view = &BuildFocusedTutorialView(*scene, &root, *sprites);
                root.CreateChild("Wait").AddComponent<WaitPopupView>();
            },
            [this](Zelmo::testing::TestContext& c) {
                c.BindInstance(*store);
                c.BindInstance(settings);
                c.BindInstance(upgrades);
                c.Bind<MultiplierService>();
                c.Bind<UpgradesService>();
                c.BindFromHierarchy<UpgradeButtonView>();
                c.BindFromHierarchy<MonstersUpgradePopupView>();
                c.BindFromHierarchy<FocusedTutorialView>();
                c.BindFromHierarchy<WaitPopupView>();
                c.BindController<WaitPopup>().NonLazy();
                popupsData.RegisterPopup<WaitPopup>("Wait");
                c.BindController<FocusedTutorialController>();
            });
        // The context creates the controller, so it is picked out by type from the root
        // controller's children.
        for (auto& child : contextObject->GetComponent<Zelmo::testing::TestContext>()->RootController().Children())
            if (auto* found = dynamic_cast<FocusedTutorialController*>(child.get())) controller = found;
        // The upgrade tutorial needs a visible button, so it is shown by default; the test about a
        // hidden button hides it again.
        upgradeView->ShowImmediately();
        upgradeView->Button()->Clicked().AddListener({upgradeView, [this] { ++upgradeClicks; }});
    }
    void TearDown() override {
        PopupsFixture::TearDown();
        App::ResetForNewProcess();
    }
    void Dispatch(const Zelmo::ZelmoEvent<>& event) {
        contextObject->GetComponent<Zelmo::testing::TestContext>()->RootController().DispatchEvent(event);
    }
    // Measured on the screen and not within the parent, so the place of a button can be compared
    // before and after it changes parents.
    qv::UiRect Screen(qv::Component& element) const {
        return element.Owner().GetComponent<qv::ui::RectTransform>()->ScreenRect();
    }
    // A button is lifted when it has been moved under the tutorial's own container, which is drawn
    // over the dimming.
    bool Lifted(qv::Component& element) const { return element.Owner().IsDescendantOf(view->Container()->Owner()); }
    void TapAt(qv::Vec2 at) {
        input.InjectTouchDown(0, at);
        input.InjectTouchUp(0, at);
        Ticks(2);
    }

    FocusedTutorialSettings settings;
    UpgradesSettings upgrades;
    UpgradeButtonView* upgradeView = nullptr;
    MonstersUpgradePopupView* evolveView = nullptr;
    FocusedTutorialView* view = nullptr;
    FocusedTutorialController* controller = nullptr;
    int upgradeClicks = 0;
};

TEST_F(FocusedTutorialTest, TheUpgradeTutorialWaitsForGemsAndPopupsLiftsTheButtonInPlaceAndNeverReturns) {
    // One gem short of the price of 140. Nothing is stored, so this load does not use up the
    // tutorial.
    model->GemsBalance = 139;
    Dispatch(LevelEvents::Loaded);
    EXPECT_FALSE(store->HasKey("UpgradeTutorial"));
    EXPECT_FALSE(view->Owner().ActiveSelf());

    model->GemsBalance = 140;
    popups->ShowPopup("Wait");
    Dispatch(LevelEvents::Loaded);
    EXPECT_EQ(store->GetInt("UpgradeTutorial", 0), 1);  // remembered as it starts
    Ticks(5);
    EXPECT_FALSE(view->Owner().ActiveSelf());  // behind the popup
    // Taken while the button is still in its own place; the lifted and the returned button are
    // both held against it, within half a pixel.
    const qv::UiRect before = Screen(*upgradeView);
    popups->Clear();
    Ticks(2);
    ASSERT_TRUE(controller->IsTutorialActive());
    EXPECT_TRUE(Lifted(*upgradeView));
    const qv::UiRect lifted = Screen(*upgradeView);
    EXPECT_NEAR(lifted.x, before.x, 0.5f);
    EXPECT_NEAR(lifted.y, before.y, 0.5f);
    EXPECT_NEAR(lifted.width, before.width, 0.5f);
    // The hand is attached to the button itself, so it follows wherever the button is moved.
    EXPECT_TRUE(view->HandTransform()->Owner().IsDescendantOf(upgradeView->Button()->Owner()));

    Ticks(30);  // the dimming fades in
    // A tap away from the button does not end the tutorial; the tap on the button two lines
    // further on does.
    TapAt({100, 1800});  // and takes the touch
    EXPECT_TRUE(controller->IsTutorialActive());
    TapAt(qv::ui::RectCenter(Screen(*upgradeView->Button())));
    EXPECT_EQ(upgradeClicks, 1);  // the button does its own work too
    EXPECT_FALSE(controller->IsTutorialActive());
    Ticks(2);
    EXPECT_FALSE(Lifted(*upgradeView));
    EXPECT_EQ(upgradeView->Owner().Parent()->Name(), "Hud");
    EXPECT_NEAR(Screen(*upgradeView).x, before.x, 0.5f);
    EXPECT_FALSE(view->HandTransform()->Owner().IsDescendantOf(upgradeView->Owner()));
    // The tutorial is already over here, but its view stays active until the dimming has faded
    // out.
    Ticks(30);
    EXPECT_FALSE(view->Owner().ActiveSelf());

    // The same event once more: the stored key now keeps the tutorial from starting.
    Dispatch(LevelEvents::Loaded);
    EXPECT_FALSE(controller->IsTutorialActive());
    Ticks(2);
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(FocusedTutorialTest, TheUpgradeTutorialWaitsForALoadThatShowsTheButton) {
    // The first level shows no upgrade button, however rich the player: nothing is dimmed and nothing stored.
    model->GemsBalance = 5000;
    upgradeView->HideImmediately();
    // With 5000 gems the price is no obstacle, so it is the hidden button alone that holds the
    // tutorial back.
    Dispatch(LevelEvents::Loaded);
    Ticks(5);
    EXPECT_FALSE(store->HasKey("UpgradeTutorial"));
    EXPECT_FALSE(controller->IsTutorialActive());
    EXPECT_FALSE(view->Owner().ActiveSelf());

    // Shown at load, then hidden before the popups in front of it closed: the tutorial gives way.
    upgradeView->ShowImmediately();
    popups->ShowPopup("Wait");
    Dispatch(LevelEvents::Loaded);
    // The key is written at the load, while the popup is still open, so it stays at 1 even though
    // the tutorial gives way afterwards.
    EXPECT_EQ(store->GetInt("UpgradeTutorial", 0), 1);
    upgradeView->HideImmediately();
    popups->Clear();
    Ticks(5);
    EXPECT_FALSE(controller->IsTutorialActive());
    EXPECT_FALSE(view->Owner().ActiveSelf());
    EXPECT_FALSE(Lifted(*upgradeView));
}

TEST_F(FocusedTutorialTest, ATutorialWhoseButtonGoesAwayUntappedEndsAndLeavesNoDimming) {
    // The level started under the fading dimming: the upgrade button hides with the heads-up display.
    model->GemsBalance = 140;
    Dispatch(LevelEvents::Loaded);
    Ticks(2);
    ASSERT_TRUE(controller->IsTutorialActive());
    // Hides the button without a tap, so the tutorial must notice by itself that its button has
    // gone.
    upgradeView->PlayHideAnimation();
    Ticks(40);
    EXPECT_FALSE(controller->IsTutorialActive());
    EXPECT_FALSE(Lifted(*upgradeView));
    // Ending has to hand the button back as well: left in the container it would be missing from
    // the display when that is shown again.
    EXPECT_EQ(upgradeView->Owner().Parent()->Name(), "Hud");
    EXPECT_FALSE(view->Owner().ActiveSelf());

    // The squad-upgrade popup closed by its other button while its evolve button was focused.
    evolveView->ShowImmediately();
    Dispatch(MonsterEvents::UpgradeStart);
    Ticks(2);
    ASSERT_TRUE(controller->IsTutorialActive());
    evolveView->HideImmediately();
    Ticks(40);
    EXPECT_FALSE(controller->IsTutorialActive());
    EXPECT_FALSE(Lifted(evolveView->EvolveButton()));
    EXPECT_FALSE(view->Owner().ActiveSelf());
    evolveView->ShowImmediately();
    // Active in the hierarchy means that all its parents are active too. Had the button stayed
    // under the tutorial's view, which is inactive now, this would be false.
    EXPECT_TRUE(evolveView->EvolveButton().Owner().ActiveInHierarchy()) << "the button went back into its popup";
}

TEST_F(FocusedTutorialTest, TheEvolveTutorialRunsAtTheFirstPopupWithAButtonThatCanBeTapped) {
    evolveView->ShowImmediately();
    // The popup is visible but its button cannot be tapped, and no key is stored, so a later popup
    // can still run the tutorial.
    evolveView->SetEvolveEnabled(false);
    Dispatch(MonsterEvents::UpgradeStart);  // a grey button would hold the dimming for good
    EXPECT_FALSE(store->HasKey("EvolveTutorial"));
    EXPECT_FALSE(controller->IsTutorialActive());

    evolveView->SetEvolveEnabled(true);
    // This tutorial starts with another popup open, where the upgrade tutorial waits for the
    // popups to close.
    popups->ShowPopup("Wait");  // not waited for
    Dispatch(MonsterEvents::UpgradeStart);
    EXPECT_EQ(store->GetInt("EvolveTutorial", 0), 1);
    // No tick has run since the event, so the start and the lift happen within the dispatch.
    EXPECT_TRUE(controller->IsTutorialActive());
    EXPECT_TRUE(Lifted(evolveView->EvolveButton()));
    // The button's click signal is enough to end the tutorial; no touch on the screen is needed.
    evolveView->EvolveButton().Clicked().Invoke();
    Ticks(2);
    EXPECT_FALSE(Lifted(evolveView->EvolveButton()));

    Dispatch(MonsterEvents::UpgradeStart);
    EXPECT_FALSE(controller->IsTutorialActive());
}

TEST_F(FocusedTutorialTest, InTheEditorOfADevelopmentBuildOnlyWhenTheSettingsAllowIt) {
    // SetUp chose production, so the process state is cleared before this test becomes a
    // development build in the editor.
    App::ResetForNewProcess();
    App::SetMode(App::Mode::Development);
    App::SetEditor(true);
    // Nothing is stored yet, so this refusal comes from the setting alone.
    EXPECT_FALSE(controller->IsFirstTime("UpgradeTutorial"));
    settings.IsAvailableInEditor = true;
    // The fixture's settings are changed after binding and the answer changes with them, so the
    // controller reads the bound object when asked.
    EXPECT_TRUE(controller->IsFirstTime("UpgradeTutorial"));
    store->SetInt("UpgradeTutorial", 1);
    // Once the key is stored the answer is no again, even with the setting on.
    EXPECT_FALSE(controller->IsFirstTime("UpgradeTutorial"));
}

TEST_F(FocusedTutorialTest, TheHandBobsAlongTheDiagonalInGameTime) {
    model->GemsBalance = 500;
    Dispatch(LevelEvents::Loaded);
    Ticks(10);
    const qv::Vec2 hand = view->HandLocalPosition();
    EXPECT_NE(hand.x, 0);
    // The two axes swing by equal amounts in opposite directions: 12 across goes with -12 on the
    // other axis.
    EXPECT_FLOAT_EQ(hand.y, -hand.x);
    // The bound is the amplitude given in SetUp. The hand offset of (-110, -150) is not part of
    // this position, or the value would lie far outside it.
    EXPECT_LE(std::abs(hand.x), 20);
}

}  // namespace
}  // namespace Game::test::popups
