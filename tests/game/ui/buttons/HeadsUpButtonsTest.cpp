/*
 * Builds the heads-up buttons in a test context and drives them as the game would: with level and
 * game events, store signals and clicks. The checks read the views' visibility and position and a
 * shared journal, to which both opened popups and button events are written, so its order shows
 * which came first. Begin hands the fixture's settings, services and fakes to the context; a test
 * sets what must hold from the start before that call and changes the rest afterwards. Where a
 * button fades or the column moves, the test ticks the world before it looks.
 */
#include "engine/scene/GameObject.h"
#include "framework/popups/BasePopupController.h"
#include "game/foundation/core/App.h"
#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/models/MonstersStateModel.h"
#include "game/foundation/services/BaseLevelsService.h"
#include "game/foundation/services/MonstersService.h"
#include "game/ui/buttons/ButtonsLayoutController.h"
#include "game/ui/buttons/HeadsUpButtonControllers.h"
#include "game/ui/buttons/HeadsUpButtonsLayout.h"
#include "game/ui/popups/PopupKit.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gmock/gmock.h>

namespace Game::test::popups {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

/// A store that starts when the test says and records what it is asked to sell.
class FakeStore : public IIAPService {
public:
    void Initialize(const std::vector<IAPProductData>&) override {}
    // Only records the request. No success follows by itself; the test invokes PurchaseSuccess
    // when it wants the purchase to go through.
    void BuyProduct(IAPType type) override { bought.push_back(type); }
    void RestorePurchases() override {}
    double GetPrice(IAPType) const override { return 0; }
    std::string GetCurrency(IAPType) const override { return {}; }
    // No price text is given, so the buttons under test have to work without one.
    std::optional<std::string> GetFullPrice(IAPType) const override { return std::nullopt; }
    const IAPProductData* GetProduct(IAPType) const override { return nullptr; }
    bool HasProduct(IAPType) const override { return true; }
    bool IsInitialized() const override { return started; }

    // Setting this raises no signal; a test that needs the moment of starting also invokes
    // Initialized.
    bool started = false;
    std::vector<IAPType> bought;
};

// Switches the no ads button between its two ways: the limited offer popup when true, a direct
// purchase when false.
struct FakeOffer : ILimitedOfferService {
    bool IsOfferAvailable() const override { return available; }
    bool available = false;
};

/// A popup that only notes its name when it opens.
struct NamedPopupView : qv::Component {};
// One controller class stands in for several popups, and the type it was opened under tells them
// apart in the journal.
class NamedPopup : public Zelmo::BasePopupController<> {
public:
    NamedPopup(NamedPopupView& view, Zelmo::testing::Journal& journal) : BasePopupController(view), _journal(journal) {}

protected:
    // Opening the settings popup, for example, adds "Settings opened".
    void OnPopupShown() override { _journal.Add(Type() + " opened"); }

private:
    Zelmo::testing::Journal& _journal;
};

/// Notes the buttons' events.
class ButtonsJournal : public Zelmo::Controller {
public:
    explicit ButtonsJournal(Zelmo::testing::Journal& journal) : _journal(journal) {
        Note(GameEvents::NoAdsClicked, "NoAdsClicked");
        Note(GameEvents::NoAdsPurchased, "NoAdsPurchased");
        Note(GameEvents::SettingsClicked, "SettingsClicked");
    }

private:
    void Note(const Zelmo::ZelmoEvent<>& event, std::string name) {
        // The name is captured by value because the parameter is gone once Note returns, while the
        // listener runs later.
        AddListener(event, {this, [this, name] { _journal.Add(name); }});
    }
    Zelmo::testing::Journal& _journal;
};

// Member order matters here: levels is built from the settings above it, and the monsters service,
// declared after the objects it is made from, is destroyed before them.
struct HeadsUpButtonsTest : PopupsFixture {
    void SetUp() override {
        // Runs first because the model and storage used below come from the base fixture.
        PopupsFixture::SetUp();
        App::ResetForNewProcess();
        // Production is the starting point; tests of development behaviour reset App and choose
        // the other mode themselves.
        App::SetMode(App::Mode::Production);
        monsterSettings.FreeAmount = 3;
        monsterSettings.UnlockQueue = {MonsterType::Bat, MonsterType::Cat, MonsterType::Dog, MonsterType::Mole, MonsterType::Worm};
        monsterSettings.UnlockQueueLegacy = monsterSettings.UnlockQueue;
        monsterSettings.CompanionsQueue = {MonsterType::Cat};
        // The state model and the initialized levels must be ready before the monsters service,
        // which takes both.
        monsterState = std::make_unique<MonstersStateModel>(*storage);
        levels.Initialize();
        monsters = std::make_unique<MonstersService>(monsterSettings, *model, *monsterState, levels, gym, *storage);
        // At level 2 the no ads and monsters buttons are both open; at level 1, with the settings
        // as they stand, neither is.
        model->SetDebugLevel(2);
    }
    void TearDown() override {
        PopupsFixture::TearDown();
        // The mode is static state of App, so without this reset Production would carry over into
        // the tests that follow.
        App::ResetForNewProcess();
    }
    // The first function builds the scene and the second binds it. The views have to exist in the
    // hierarchy for the bindings that look them up there.
    void Begin() {
        Start(
            [this](qv::GameObject& root) {
                buttons = BuildHeadsUpButtons(root, *sprites);
                // The view for NamedPopup, which is found through the hierarchy like those of the
                // buttons.
                root.CreateChild("Popup").AddComponent<NamedPopupView>();
            },
              [this](Zelmo::testing::TestContext& c) {
                  c.BindInstance(noAdsSettings);
                  c.BindInstance(monstersSettings);
                  c.BindInstance(*monsters);
                  c.BindInstance<IIAPService, FakeStore>(store);
                  c.BindInstance<ILimitedOfferService, FakeOffer>(offer);
                  c.BindFromHierarchy<NoAdsButtonView>();
                  c.BindFromHierarchy<MonstersButtonView>();
                  c.BindFromHierarchy<SettingsButtonView>();
                  c.BindFromHierarchy<RestartButtonView>();
                  c.BindListFromHierarchy<ButtonsLayoutView>();
                  c.BindController<ButtonsLayoutController>();
                  c.BindController<ButtonsJournal>();
                  c.BindController<MonstersButtonController>();
                  c.BindController<NoAdsButtonController>();
                  c.BindController<RestartButtonController>();
                  c.BindController<SettingsButtonController>();
                  c.BindFromHierarchy<NamedPopupView>();
                  c.BindController<NamedPopup>().AsMultiply().NonLazy();
                  // These are the popups the buttons open in these tests. All three names lead to
                  // the same journaling controller.
                  for (auto name : {PopupType::Monsters, PopupType::Settings, PopupType::LimitedOffer})
                      popupsData.RegisterPopup<NamedPopup>(std::string(name));
              });
    }
    // Goes in at the root controller, as an event of the running game would. Needs a started
    // context, so call Begin or Start first.
    void Dispatch(const Zelmo::ZelmoEvent<>& event) {
        contextObject->GetComponent<Zelmo::testing::TestContext>()->RootController().DispatchEvent(event);
    }
    // Writes the state directly instead of going through the service, so the event has to be sent
    // by hand for the button to count again. A type without progress data throws from at().
    void Unlock(MonsterType type) {
        monsterState->ProgressDataByType().at(type)->State = MonsterProgressState::Unlocked;
        Dispatch(MonsterEvents::Unlocked);
    }

    NoAdsButtonSettings noAdsSettings;
    MonstersButtonSettings monstersSettings;
    MonstersServiceSettings monsterSettings;
    GymLevelSettings gym;
    LevelsSettings levelsSettings;
    DefaultLevelsLoopSettings loop;
    DefaultLevelsService levels{levelsSettings, loop};
    std::unique_ptr<MonstersStateModel> monsterState;
    std::unique_ptr<MonstersService> monsters;
    FakeStore store;
    FakeOffer offer;
    HeadsUpButtons buttons;
};

TEST_F(HeadsUpButtonsTest, NoAdsWaitsForTheStoreOpensTheOfferFirstAndGoesForGoodOnceBought) {
    Begin();
    Dispatch(LevelEvents::Loaded);
    EXPECT_FALSE(buttons.NoAds->IsVisible());  // the store has not started
    // The flag is set before the signal, so a listener that asks the store while handling it finds
    // it started.
    store.started = true;
    store.Initialized.Invoke();
    EXPECT_TRUE(buttons.NoAds->IsVisible());

    offer.available = true;
    buttons.NoAds->Clicked.Invoke();
    EXPECT_TRUE(store.bought.empty());  // the offer, not the store
    // Closes the offer popup so that the second click starts with none open.
    popups->Clear();
    offer.available = false;
    buttons.NoAds->Clicked.Invoke();
    EXPECT_THAT(store.bought, ElementsAre(IAPType::NoAds));
    // The first click gives two entries, the popup and then the event; the second gives only the
    // event, as it went to the store.
    EXPECT_THAT(journal.entries, ElementsAre("LimitedOffer opened", "NoAdsClicked", "NoAdsClicked"));

    store.PurchaseSuccess.Invoke(IAPType::VipSubscription);  // not this product
    EXPECT_TRUE(model->IsAdsAvailable());
    store.PurchaseSuccess.Invoke(IAPType::NoAds);
    EXPECT_TRUE(model->IsNoAdsPurchased());
    EXPECT_EQ(journal.entries.back(), "NoAdsPurchased");
    EXPECT_FALSE(buttons.NoAds->IsVisible());
    // A fresh level load must not bring the button back once the purchase is stored in the model.
    Dispatch(LevelEvents::Loaded);
    EXPECT_FALSE(buttons.NoAds->IsVisible());
}

TEST_F(HeadsUpButtonsTest, TheBetweenLevelButtonsFollowTheirLevelsTheStartAndTheCharactersPopups) {
    store.started = true;
    // Set before Begin so that the first load already sees level 1, where only the settings button
    // is open.
    model->SetDebugLevel(1);
    Begin();
    Dispatch(LevelEvents::Loaded);
    EXPECT_FALSE(buttons.NoAds->IsVisible());
    EXPECT_FALSE(buttons.Monsters->IsVisible());
    EXPECT_TRUE(buttons.Settings->IsVisible());

    model->SetDebugLevel(2);
    // The new level alone changes nothing on screen; the buttons look at it again when a level
    // event arrives.
    Dispatch(LevelEvents::Restart);
    EXPECT_TRUE(buttons.NoAds->IsVisible());
    EXPECT_TRUE(buttons.Monsters->IsVisible());
    // Starting a level and opening a characters popup must hide the same three buttons, and
    // closing the popup must bring them back, which also sets up the second round.
    for (const auto* event : {&LevelEvents::Started, &GameEvents::CharacterPopupOpened}) {
        Dispatch(*event);
        // Hiding takes some frames, and the object is switched off only at the end of it.
        Ticks(30);
        EXPECT_FALSE(buttons.NoAds->Owner().ActiveSelf());
        EXPECT_FALSE(buttons.Monsters->Owner().ActiveSelf());
        EXPECT_FALSE(buttons.Settings->Owner().ActiveSelf());
        Dispatch(GameEvents::CharacterPopupClosed);
        EXPECT_TRUE(buttons.Settings->IsVisible());
    }
    // Not while the hero runs, even when a characters popup closes.
    model->HeroState = HeroState::Running;
    Dispatch(LevelEvents::Started);
    Dispatch(GameEvents::CharacterPopupClosed);
    // Only the no ads button heeds the running hero; the monsters button comes back when the popup
    // closes.
    EXPECT_FALSE(buttons.NoAds->IsVisible());
    EXPECT_TRUE(buttons.Monsters->IsVisible());
}

TEST_F(HeadsUpButtonsTest, TheColumnClosesTheGapOfAHiddenButton) {
    store.started = true;
    Begin();
    Dispatch(LevelEvents::Loaded);
    // A larger y is higher up, so the no ads button starts below the monsters button.
    auto top = [](HeadsUpButtonView* view) { return view->Owner().GetComponent<qv::ui::RectTransform>()->AnchoredPosition().y; };
    const float noAdsBelow = top(buttons.NoAds);
    EXPECT_LT(noAdsBelow, top(buttons.Monsters));
    model->SetDebugLevel(1);  // the monsters button is not yet there; no ads is (from level 1)
    // Changed after the context was built and still effective, since the button's controller works
    // on this very settings object.
    noAdsSettings.AvailableFromLevel = 1;
    Dispatch(LevelEvents::Loaded);
    Ticks(30);
    EXPECT_FALSE(buttons.Monsters->Owner().ActiveSelf());
    // With the monsters button gone, the no ads button has moved up from where it stood.
    EXPECT_GT(top(buttons.NoAds), noAdsBelow);
}

TEST_F(HeadsUpButtonsTest, TheLeftColumnStandsTheFeaturesButtonsInOrderAndClosesTheGapOfOneNotYetOpen) {
    // The order here sets the slots: the buttons are placed at y -330, -540, -750 and -960, one
    // every 210 units.
    const std::vector<std::string> names{"CharactersButton", "SkinShopButton", "BadgesButton", "MissionsButton"};
    std::vector<qv::GameObject*> column;
    Start(
        [&](qv::GameObject& root) {
            // As the features build them: each its own slot down the left edge, a badge not yet earned hidden.
            for (size_t i = 0; i < names.size(); ++i)
                PopupKit::Element(root, names[i], {0, 1}, {190, 190}, {120, -330 - 210.0f * static_cast<float>(i)});
            // A failed ASSERT leaves only this lambda, not the test. The column then stays empty,
            // and the size check after Start stops the test.
            ASSERT_NE(BuildLeftColumn(root, {"CharactersButton", "NoSuchButton", "SkinShopButton", "BadgesButton", "MissionsButton"}),
                      nullptr);
            // Looking under LeftColumn shows that the buttons were moved there from the root.
            for (const std::string& name : names) column.push_back(root.Find("LeftColumn/" + name));
        },
        [](Zelmo::testing::TestContext& c) {
            c.BindListFromHierarchy<ButtonsLayoutView>();
            c.BindController<ButtonsLayoutController>();
        });
    ASSERT_EQ(column.size(), 4u);
    for (qv::GameObject* button : column) ASSERT_NE(button, nullptr) << "a name nobody built is passed over";
    // Measured on the canvas, so the positions do not depend on the parent a button has been moved
    // under.
    auto y = [](qv::GameObject* button) { return button->GetComponent<qv::ui::RectTransform>()->CanvasRect().y; };
    std::vector<float> slots;
    for (qv::GameObject* button : column) slots.push_back(y(button));
    // y falls from one button to the next, so the previous one minus this one gives +210.
    for (size_t i = 1; i < slots.size(); ++i) EXPECT_NEAR(slots[i - 1] - slots[i], 210, 0.01f) << "each slot where it stood";

    // Switched off directly, without a controller, so the layout itself has to notice. The
    // missions button should rise by one step, from slots[3] to slots[2].
    column[2]->SetActive(false);  // no badge earned yet
    Ticks(1);
    EXPECT_NEAR(y(column[3]), slots[2], 0.01f) << "the missions button moves up into the badges' slot";
    // Showing the button again must open its slot and push the missions button back down.
    column[2]->SetActive(true);
    Ticks(1);
    EXPECT_NEAR(y(column[3]), slots[3], 0.01f);
}

TEST_F(HeadsUpButtonsTest, TheMonstersBadgeCountsUnlockedMonstersAndATapOpensTheCollection) {
    Begin();
    Dispatch(LevelEvents::Loaded);
    EXPECT_FALSE(buttons.Monsters->IsIndicatorShown());  // none unlocked: no badge
    // Mole and Worm are the fourth and fifth in the queue, past the FreeAmount of 3. Unlocking
    // them one after the other takes the indicator from hidden to "1" and then "2".
    Unlock(MonsterType::Mole);
    EXPECT_TRUE(buttons.Monsters->IsIndicatorShown());
    EXPECT_EQ(buttons.Monsters->IndicatorText(), "1");
    Unlock(MonsterType::Worm);
    EXPECT_EQ(buttons.Monsters->IndicatorText(), "2");

    buttons.Monsters->Clicked.Invoke();
    EXPECT_EQ(journal.entries.back(), "Monsters opened");
}

TEST_F(HeadsUpButtonsTest, SettingsOpensItsPopupInReleaseBuildsAndTheDebugPanelInDevelopment) {
    Begin();
    buttons.Settings->Clicked.Invoke();
    EXPECT_THAT(journal.entries, ElementsAre("Settings opened"));
    // Without this the popup from the first click would still count, and the IsEmpty check below
    // would fail.
    popups->Clear();
    journal.entries.clear();
    App::ResetForNewProcess();
    // The context is not rebuilt, so the button must read the mode when it is clicked, not when it
    // was created.
    App::SetMode(App::Mode::Development);
    buttons.Settings->Clicked.Invoke();
    EXPECT_TRUE(popups->IsEmpty());
    EXPECT_THAT(journal.entries, ElementsAre("SettingsClicked"));
}

TEST_F(HeadsUpButtonsTest, RestartShowsOnlyInADevelopmentRunAndStillTapsWithTheInterfaceOff) {
    Begin();
    EXPECT_FALSE(buttons.Restart->Owner().ActiveSelf());  // it wakes switched off
    Dispatch(LevelEvents::Started);
    EXPECT_FALSE(buttons.Restart->Owner().ActiveSelf());  // production

    App::ResetForNewProcess();
    App::SetMode(App::Mode::Development);
    Dispatch(LevelEvents::Loaded);
    Dispatch(LevelEvents::Started);
    EXPECT_TRUE(buttons.Restart->IsVisible());
    Dispatch(LevelEvents::Completed);
    // After a completed level the button fades out, unlike after a tap, which is checked below
    // without a single tick.
    Ticks(30);
    EXPECT_FALSE(buttons.Restart->Owner().ActiveSelf());

    // With the interface off the button turns fully transparent but stays active, which is what
    // keeps it tappable.
    model->IsEnabledUI = false;
    Dispatch(LevelEvents::Loaded);
    Dispatch(LevelEvents::Started);
    // Stops here if the object is inactive, as the checks below are about a button that is there
    // but cannot be seen.
    ASSERT_TRUE(buttons.Restart->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(buttons.Restart->Owner().GetComponent<qv::ui::CanvasGroup>()->Alpha(), 0);
    journal.entries.clear();
    // Invokes the click of the inner UI button rather than the view's own signal, so the link
    // between the two is tested as well.
    buttons.Restart->Button()->Clicked().Invoke();
    EXPECT_THAT(journal.entries, Contains("Restart"));
    EXPECT_FALSE(buttons.Restart->Owner().ActiveSelf());  // the restart hides it at once
}

}  // namespace
}  // namespace Game::test::popups
