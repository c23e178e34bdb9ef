#include "game/features/bonus/BonusLayout.h"
#include "game/features/bonus/BonusPopupController.h"
#include "game/features/bonus/BonusPopupFeature.h"
#include "game/features/bonus/BonusPopupTriggerController.h"
#include "game/foundation/settings/BonusPopupSettings.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Game::test::bonus {
namespace {

struct BonusPopupTest : popups::PopupsFixture {
    // Called by each test rather than by SetUp, because the availability must be settled before
    // the feature binds, and a test may first want to write preferences.
    void StartWith(bool available) {
        settings.IsAvailable = available;
        Start([this](qv::GameObject& root) { view = &BuildBonusPopupView(*scene, &root, *sprites); },
              [this](Zelmo::testing::TestContext& c) {
                  c.BindInstance(settings);
                  c.BindInstance(*store);
                  c.BindController<CtaButtonController>().AsMultiply();
                  c.BindFeature<BonusPopupFeature>();
              });
    }
    void LoadLevel(int number, LevelType type) {
        model->SetDebugLevel(number);
        model->LevelType = type;
        eventJournal->DispatchEvent(LevelEvents::Loaded);
        // Leaves time for the popup to open before a test looks at it.
        Ticks(40);
    }
    std::string Shown() const { return view->Owner().ActiveInHierarchy() ? "Bonus" : ""; }
    long Nexts() const { return std::count(journal.entries.begin(), journal.entries.end(), "Next"); }
    qv::Component& Button(std::string_view name) {
        std::vector<qv::GameObject*> open{&view->Owner()};
        while (!open.empty()) {
            qv::GameObject* node = open.back();
            open.pop_back();
            if (node->Name() == name) return *node->GetComponent<qv::ui::RectTransform>();
            for (size_t i = 0; i < node->ChildCount(); ++i) open.push_back(&node->Child(i));
        }
        throw std::logic_error("no button " + std::string(name));
    }

    BonusPopupSettings settings;
    BonusPopupView* view = nullptr;
};

TEST_F(BonusPopupTest, TheFirstBonusLevelIsFreeAndEveryLaterOneAsks) {
    StartWith(true);
    LoadLevel(3, LevelType::Regular);
    EXPECT_FALSE(store->HasKey(BonusPopupTriggerController::NotFirstTimeKey));
    LoadLevel(4, LevelType::Bonus);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(store->GetInt(BonusPopupTriggerController::NotFirstTimeKey), 1);
    // Written at once: a store read afresh has it.
    EXPECT_TRUE(qv::PreferencesStore(folder / "save").HasKey(BonusPopupTriggerController::NotFirstTimeKey));
    LoadLevel(10, LevelType::Bonus);
    EXPECT_EQ(Shown(), "Bonus");
}

TEST_F(BonusPopupTest, SkippingMovesOnOnceAndAPaidLevelIsNotAskedForAgainWhenItIsRebuilt) {
    // With the key already stored, the free first bonus level counts as used and level 10 asks at
    // once.
    store->SetInt(BonusPopupTriggerController::NotFirstTimeKey, 1);
    StartWith(true);
    LoadLevel(10, LevelType::Bonus);
    ASSERT_EQ(Shown(), "Bonus");
    Tap(Button("Skip"));
    // The second tap lands while the popup is closing and must not move on again.
    Tap(Button("Skip"));
    Ticks(40);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Nexts(), 1);

    LoadLevel(16, LevelType::Bonus);
    ASSERT_EQ(Shown(), "Bonus");
    Tap(Button("PlayVideo"));
    ASSERT_FALSE(videos.requests.empty());
    EXPECT_EQ(videos.requests.back().placement, "Bonus");
    videos.Answer(false);  // a cancelled video leaves the popup up
    Ticks(40);
    EXPECT_EQ(Shown(), "Bonus");
    Tap(Button("PlayVideo"));
    videos.Answer(true);
    Ticks(40);
    EXPECT_EQ(Shown(), "");
    // Still the one from the skip: a watched video lets the level be played instead of passing
    // over it.
    EXPECT_EQ(Nexts(), 1);
    // An offer that rebuilds the level (new monsters) does not ask for the video again; the next bonus level does.
    LoadLevel(16, LevelType::Bonus);
    EXPECT_EQ(Shown(), "");
    LoadLevel(22, LevelType::Bonus);
    EXPECT_EQ(Shown(), "Bonus");
}

TEST_F(BonusPopupTest, UnavailableBindsNothing) {
    store->SetInt(BonusPopupTriggerController::NotFirstTimeKey, 1);
    StartWith(false);
    LoadLevel(10, LevelType::Bonus);
    EXPECT_EQ(Shown(), "");
    // A hidden view alone would not prove it, so the registry is searched for the popup's name
    // too.
    for (const auto& [name, create] : popupsData.RegisteredTypes()) EXPECT_NE(name, "Bonus");
}

}  // namespace
}  // namespace Game::test::bonus
