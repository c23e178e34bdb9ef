/*
 * Checks the button that sells a power upgrade for gems or, from a set level, for a rewarded
 * video. A test calls Begin once to set the level and balance, build the view and bind the
 * services and controllers. It then changes the model or the settings, dispatches an event so that
 * the controller refreshes, and reads the result from the model, the view's texts and flags, and
 * the journal. Upgrade events and the offer's impressions land in the same journal, so their order
 * can be compared.
 */
#include "engine/scene/GameObject.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/foundation/services/UpgradesService.h"
#include "game/ui/buttons/UpgradeButtonController.h"
#include "game/ui/buttons/UpgradeButtonLayout.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gmock/gmock.h>

namespace Game::test::popups {
namespace {

using ::testing::ElementsAre;

/// Notes the upgrade events beside the popups' journal.
class UpgradeJournal : public Zelmo::Controller {
public:
    // The handlers only append, so entries stand in the order the events were handled: a purchase
    // is expected to give "Upgrade Power" first, then "UpgradePower".
    explicit UpgradeJournal(Zelmo::testing::Journal& journal) : _journal(journal) {
        AddListener(GameEvents::Upgrade, {this, [this](UpgradeType type) { _journal.Add(fmt::format("Upgrade {}", qv::EnumName(type))); }});
        AddListener(GameEvents::UpgradePower, {this, [this] { _journal.Add("UpgradePower"); }});
    }

private:
    Zelmo::testing::Journal& _journal;
};

struct UpgradeButtonTest : PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        // Prices 140, 160, 180, 200, ... for power levels 1, 2, 3, 4.
        settings.PowerPriceBase = 100;
        settings.RoundRule = {{0, 1}};
        settings.PriceFormatter = {{1000, 1000, "{0:0.#}K"}, {0, 1, "{0:0}"}};
        // The video offer and the hand both start at level 3, so level 2 gives an affordable
        // upgrade with neither of them.
        settings.MinLevelForAds = 3;
        settings.MinLevelForHand = 3;
        settings.MinCounterForHand = 2;
        settings.HandMaxOffset = 10;
        settings.HandMovingSpeed = 2;
    }
    // Change any settings the first refresh must see before calling this. Level and balance go
    // into the model before Start, so the controller never meets other values.
    void Begin(int level, int64_t gems) {
        model->SetDebugLevel(level);
        model->GemsBalance = gems;
        Start([this](qv::GameObject& root) { view = &BuildUpgradeButtonView(*scene, &root, *sprites); },
              [this](Zelmo::testing::TestContext& c) {
                  c.BindInstance(settings);
                  c.Bind<MultiplierService>();
                  c.Bind<UpgradesService>();
                  c.BindFromHierarchy<UpgradeButtonView>();
                  c.BindController<UpgradeJournal>();
                  c.BindController<UpgradeButtonController>();
              });
        // Only a plain pointer is kept, since the context's root owns the controller. The badge
        // test also uses it to tell whether Begin has run.
        for (auto& child : context().RootController().Children())
            if (auto* found = dynamic_cast<UpgradeButtonController*>(child.get())) controller = found;
        Dispatch(GameEvents::PlayerStateLoaded);
        // What the start-up's refresh reported belongs to no showing.
        journal.entries.clear();
        Dispatch(LevelEvents::Loaded);
    }
    Zelmo::testing::TestContext& context() { return *contextObject->GetComponent<Zelmo::testing::TestContext>(); }
    void Dispatch(const Zelmo::ZelmoEvent<>& event) { context().RootController().DispatchEvent(event); }
    // Fires the click event directly, with no touch simulated, so a click on a grey button tests
    // the listener's refusal and not the input handling.
    void Click() { view->Button()->Clicked().Invoke(); }
    std::string Text(const char* path) const { return view->Owner().Find(path)->GetComponent<qv::ui::Text>()->GetText(); }
    bool Active(const char* path) const { return view->Owner().Find(path)->ActiveSelf(); }
    // A hidden counter reads as 0 whatever its text still holds. A shown one must start with a
    // number, or std::stoi throws.
    int Badge() const { return Active("Counter") ? std::stoi(Text("Counter/Count")) : 0; }
    int Impressions() const {
        return static_cast<int>(std::count(journal.entries.begin(), journal.entries.end(), "RewardedButtonShowed FreeUpgrade"));
    }

    // The controller works with this very object, so a test can change a price or a threshold
    // after Begin and dispatch GemsBalanceUpdated to have it used.
    UpgradesSettings settings;
    UpgradeButtonView* view = nullptr;
    UpgradeButtonController* controller = nullptr;
};

TEST_F(UpgradeButtonTest, AnExactBalanceBuysAndTheButtonMovesToTheNextLevel) {
    // The balance equals the price at power level 1, so the purchase must accept equality. It
    // leaves 0, less than the next price of 160.
    Begin(1, 140);
    ASSERT_TRUE(view->IsVisible());
    EXPECT_EQ(view->State, UpgradeButtonState::Available);
    EXPECT_EQ(Text("Button/Multiplier"), "X1.4");
    EXPECT_EQ(Text("PricePlate/Row/Price"), "140");

    Click();
    EXPECT_EQ(model->GemsBalance, 0);
    EXPECT_EQ(model->PowerLevel, 2);
    EXPECT_EQ(Text("Button/Multiplier"), "X1.6");
    EXPECT_EQ(Text("PricePlate/Row/Price"), "160");
    // Below the video offer's level the unaffordable upgrade is grey, the badge empty and a click does nothing.
    EXPECT_EQ(view->State, UpgradeButtonState::Disabled);
    EXPECT_EQ(Badge(), 0);
    EXPECT_THAT(journal.entries, ElementsAre("Upgrade Power", "UpgradePower"));
    Click();
    EXPECT_EQ(model->PowerLevel, 2);
    EXPECT_TRUE(videos.requests.empty());
}

TEST_F(UpgradeButtonTest, NeverOnTheFirstLevelNorWithTheInterfaceOff) {
    Begin(0, 1000);
    EXPECT_FALSE(view->Owner().ActiveSelf());
    // Level 4 alone would show the button, so the interface flag is what keeps it hidden here.
    model->SetDebugLevel(4);
    model->IsEnabledUI = false;
    Dispatch(LevelEvents::Restart);
    EXPECT_FALSE(view->Owner().ActiveSelf());
    model->IsEnabledUI = true;
    Dispatch(GameEvents::CharacterPopupClosed);
    EXPECT_TRUE(view->IsVisible());
    Dispatch(LevelEvents::Started);
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(UpgradeButtonTest, TheBadgeCountsUpgradesInARowPlusTheVideoAndCallsTheHand) {
    struct Case {
        int level;
        int64_t gems;
        bool noAds;
        int badge;
        // The hand needs level 3 and a count of 2: at level 2 three affordable upgrades show none,
        // and at level 3 a lone video is too few.
        bool hand;
    };
    // 140 + 160 + 180 = 480 pays three upgrades; 479 only two.
    // The purchase of no advertisements is for good: those cases come last.
    const Case cases[] = {{3, 480, false, 4, true}, {3, 479, false, 3, true}, {2, 480, false, 3, false},
                          {3, 0, false, 1, false},  {3, 480, true, 3, true},  {3, 0, true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("level {} gems {} no ads {}", c.level, c.gems, c.noAds));
        // The first case starts the context. Later ones change the running model, so they also
        // check that the button drops what the case before had shown.
        if (!controller) Begin(c.level, c.gems);
        model->SetDebugLevel(c.level);
        model->GemsBalance = c.gems;
        if (c.noAds && model->IsAdsAvailable()) model->SetNoAdsPurchased();
        Dispatch(GameEvents::GemsBalanceUpdated);
        EXPECT_EQ(Badge(), c.badge);
        EXPECT_EQ(Active("Hand"), c.hand);
    }
}

TEST_F(UpgradeButtonTest, AVideoPaysTheUpgradeOnlyWhenItPaysOut) {
    // 100 gems do not cover 140, but level 3 allows videos, so the offer shows and is reported
    // once.
    Begin(3, 100);
    EXPECT_EQ(view->State, UpgradeButtonState::AvailableForAds);
    EXPECT_TRUE(Active("FreePlate"));
    EXPECT_EQ(Impressions(), 1);

    Click();
    ASSERT_EQ(videos.requests.size(), 1u);
    EXPECT_EQ(videos.requests[0].placement, "FreeUpgrade");
    // An unpaid video changes neither level nor balance, and the button must be ready to ask
    // again.
    videos.Answer(false);
    EXPECT_EQ(model->PowerLevel, 1);
    EXPECT_EQ(model->GemsBalance, 100);

    Click();
    videos.Answer(true);
    EXPECT_EQ(model->PowerLevel, 2);
    EXPECT_EQ(model->GemsBalance, 100);  // free
    EXPECT_EQ(Text("Button/Multiplier"), "X1.6");
    // The paid video reports the offer once more.
    EXPECT_EQ(Impressions(), 2);
    // The journal begins with the first offer's impression, so only the last three entries are
    // compared. The offer returns after the upgrade because 100 gems do not cover 160 either.
    EXPECT_THAT(std::vector<std::string>(journal.entries.end() - 3, journal.entries.end()),
                ElementsAre("Upgrade Power", "UpgradePower", "RewardedButtonShowed FreeUpgrade"));
}

TEST_F(UpgradeButtonTest, TheOffersImpressionIsReportedOnceAShowing) {
    // The view's showing refreshes its state and reports the offer; the show must not then forget it did.
    Begin(3, 0);
    EXPECT_EQ(Impressions(), 1);
    Dispatch(GameEvents::GemsBalanceUpdated);
    Dispatch(GameEvents::GemsBalanceUpdated);
    EXPECT_EQ(Impressions(), 1);
    Dispatch(LevelEvents::Started);
    Ticks(30);
    Dispatch(LevelEvents::Restart);  // a new showing
    Dispatch(GameEvents::GemsBalanceUpdated);
    EXPECT_EQ(Impressions(), 2);
}

TEST_F(UpgradeButtonTest, TheCountStopsWhereTheBadgeAndTheHandStopNeedingIt) {
    // Free upgrades or a huge balance: the count ends at the larger of the badge's 99 and the hand's threshold.
    settings.PowerPriceBase = 0;
    settings.MinCounterForHand = 150;
    Begin(3, 10);
    // A price of 0 never uses up the balance, so only the limit ends the count: max(99, 150) =
    // 150, while the badge's text stays at 99.
    EXPECT_EQ(controller->AffordableCount(), 150);
    EXPECT_EQ(Text("Counter/Count"), "99");
    EXPECT_TRUE(Active("Hand"));

    settings.PowerPriceBase = 100;
    settings.MinCounterForHand = 2;
    // This would pay for hundreds of millions of upgrades. With the hand's threshold back at 2,
    // the limit is max(99, 2) = 99.
    model->GemsBalance = INT64_C(1) << 60;
    Dispatch(GameEvents::GemsBalanceUpdated);
    EXPECT_EQ(controller->AffordableCount(), 99);
}

TEST_F(UpgradeButtonTest, TheHandBobsOnlyWhileTheHeroWaits) {
    // Enough for five upgrades (140 + 160 + 180 + 200 + 220 = 900), so the hand is called.
    Begin(3, 1000);
    auto* hand = view->Owner().Find("Hand/Pointer")->GetComponent<qv::ui::RectTransform>();
    Ticks(20);
    const qv::Vec2 bobbing = hand->AnchoredPosition();
    EXPECT_EQ(bobbing.x, bobbing.y);  // along the diagonal
    EXPECT_GE(bobbing.x, 0);
    EXPECT_LE(bobbing.x, 20);
    model->HeroState = HeroState::Running;
    Ticks(7);
    // The hand stops where it was instead of returning to a rest position.
    EXPECT_EQ(hand->AnchoredPosition(), bobbing);
}

}  // namespace
}  // namespace Game::test::popups
