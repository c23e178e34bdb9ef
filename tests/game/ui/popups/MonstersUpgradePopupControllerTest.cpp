/*
 * Drives the monsters-upgrade popup through taps and ticks, and judges it by the journal, the fake
 * video requests and the view's state. The controller reads the squad and the level from the
 * shared player model, so each test puts the model in the wanted state before it shows the popup.
 * The free path sends its events on the tap, while the video path leaves a request that the test
 * must answer before anything else happens.
 */
#include "game/foundation/models/MonsterModel.h"
#include "game/ui/popups/MonstersUpgradePopupController.h"
#include "game/ui/popups/MonstersUpgradePopupLayout.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

namespace Game::test::popups {
namespace {

struct MonstersUpgradeTest : PopupsFixture {
    // The base SetUp goes first because it makes the scene, sprites and model used below. The
    // popup can be looked up only after Start, which runs the bindings in its tick and then sets
    // popups.
    void SetUp() override {
        PopupsFixture::SetUp();
        Start([this](qv::GameObject& root) { view = &BuildMonstersUpgradePopupView(*scene, &root, *sprites); },
              [](Zelmo::testing::TestContext& c) {
                  c.BindFromHierarchy<MonstersUpgradePopupView>();
                  c.Bind<CtaButtonController>().AsMultiply();
                  c.BindController<MonstersUpgradePopupController>().NonLazy();
                  // The shared bindings are installed before this callback runs, so the registry
                  // can already be fetched from the context.
                  c.GetInstance<Zelmo::PopupsControllerData>().RegisterPopup<MonstersUpgradePopupController>(
                      "MonstersUpgrade");
              });
        controller = dynamic_cast<MonstersUpgradePopupController*>(
            dynamic_cast<Zelmo::PopupsController&>(*popups).FindPopup("MonstersUpgrade"));
        // The monsters in play grow the squad on MonsterEvents::Upgrade; here, each answer grows it by one size.
        SetSquad({MonsterSize::Small, MonsterSize::Medium});
    }
    // Replaces the whole squad. Each monster gets a model of its own, so Grow can raise one size
    // without touching the others.
    void SetSquad(std::vector<MonsterSize> sizes) {
        model->SquadMonsters.clear();
        for (MonsterSize size : sizes) {
            auto monster = std::make_shared<MonsterData>();
            monster->Model = std::make_shared<MonsterModel>();
            monster->Model->Size = size;
            model->SquadMonsters.push_back(monster);
        }
    }
    // Adds one to the enum's integer value, which relies on the sizes being declared in growing
    // order without gaps. Large monsters stay as they are.
    void Grow() {
        for (auto& monster : model->SquadMonsters)
            if (monster->Size() != MonsterSize::Large) monster->Model->Size = static_cast<MonsterSize>(static_cast<int>(monster->Size()) + 1);
    }
    qv::GameObject& VideoIcon() const { return *view->Owner().Find("SafeArea/Fit/Content/Evolve/VideoIcon"); }
    void ShowAndSettle() {
        popups->ShowPopup("MonstersUpgrade");
        Ticks(40);
    }

    MonstersUpgradePopupView* view = nullptr;
    MonstersUpgradePopupController* controller = nullptr;
};

TEST_F(MonstersUpgradeTest, TheFirstLevelGivesOneFreeEvolveThenTheButtonTurnsGrey) {
    ShowAndSettle();
    EXPECT_EQ(journal.entries.front(), "UpgradeStart");
    EXPECT_FALSE(VideoIcon().ActiveSelf());
    Tap(view->EvolveButton());
    EXPECT_TRUE(videos.requests.empty());
    // Compares just the last two entries, which also fixes their order: Upgrade is sent before
    // EvolveButtonPressed.
    EXPECT_EQ(std::vector<std::string>(journal.entries.end() - 2, journal.entries.end()),
              (std::vector<std::string>{"Upgrade", "EvolveButtonPressed"}));
    EXPECT_FALSE(view->IsEvolveEnabled());  // though a monster could still grow
    auto* image = view->EvolveButton().Owner().GetComponent<qv::ui::Image>();
    EXPECT_FLOAT_EQ(image->Grayscale(), 1);

    Tap(*view->Owner().Find("SafeArea/Fit/Content/Fight")->GetComponent<SimpleButton>());
    EXPECT_EQ(journal.entries.back(), "UpgradeCompleted");
    Ticks(40);
    EXPECT_FALSE(controller->IsPopupShown());

    // The first level replayed: the evolve needs a video now.
    ShowAndSettle();
    EXPECT_TRUE(VideoIcon().ActiveSelf());
    EXPECT_TRUE(view->IsEvolveEnabled());
    Tap(view->EvolveButton());
    ASSERT_EQ(videos.requests.size(), 1u);
    EXPECT_EQ(videos.requests[0].placement, "UpgradeBeforeBattle");
}

TEST_F(MonstersUpgradeTest, VideosGrowTheSquadUntilNoneCanGrowAndAFailedOneChangesNothing) {
    // Leaves the first level, so the evolve asks for a video from the first tap instead of being
    // free.
    model->SetDebugLevel(4);
    ShowAndSettle();
    Tap(view->EvolveButton());
    videos.Answer(false);
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "Upgrade"), 0);
    for (int i = 0; i < 2; ++i) {
        Tap(view->EvolveButton());
        // The squad grows before the answer runs the callback, so code reached from it sees the
        // new sizes: Small and Medium become Medium and Large, then both are Large and the button
        // must go off.
        Grow();
        videos.Answer(true);
    }
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "Upgrade"), 2);
    EXPECT_FALSE(view->IsEvolveEnabled());
}

TEST_F(MonstersUpgradeTest, AFullyGrownSquadSeesAGreyEvolveFromTheStart) {
    model->SetDebugLevel(4);
    SetSquad({MonsterSize::Large, MonsterSize::Large});
    ShowAndSettle();
    EXPECT_FALSE(view->IsEvolveEnabled());
    // The tap lands on a disabled button and must leave no video request behind.
    Tap(view->EvolveButton());
    EXPECT_TRUE(videos.requests.empty());
}

}  // namespace
}  // namespace Game::test::popups
