// The missions board in a context of its own: a slot waiting out its cooldown, unlocked by a video.
#include "game/features/missions/MissionsLayout.h"
#include "game/features/missions/MissionsPopupController.h"
#include "game/foundation/services/BaseLevelsService.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/ui/buttons/CtaButtonController.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

namespace Game::test::missions {
namespace {

using T = MissionType;

// Answers no to every skin question and null to every sprite request, so the service can be built
// without character data.
struct NoCharacters : ICharacterSkinProvider {
    void Initialize() override {}
    bool HasAvailableSkins(const std::string&) const override { return false; }
    SpriteReference* GetLoadableSprite(const std::string&) override { return nullptr; }
    std::shared_ptr<qv::Image> GetSkinSprite(const std::string&) override { return nullptr; }
    void ClaimSkin(const std::string&) override {}
};

// Both bodies are coroutines that end without loading anything, so code awaiting pictures carries
// on with none.
struct NoPictures : IAssetsLoader {
    qv::Routine Load(ILoadableAsset&) override { co_return; }
    qv::Routine Load(std::vector<ILoadableAsset*>) override { co_return; }
};

// Builds the missions service and its dependencies by hand, then hands them to a test context
// together with the views. The test works the board as a player would and checks the result both
// in memory and on disk.
struct MissionsPopupTest : popups::PopupsFixture {
    void SetUp() override {
        // Must run first: the model, storage and environment used below come from the base
        // fixture.
        PopupsFixture::SetUp();
        monstersSettings.FreeAmount = 3;
        monstersSettings.UnlockQueue = {MonsterType::Bat, MonsterType::Cat, MonsterType::Dog, MonsterType::Mole};
        // Both queues get the same content, so the order of monsters is the same whichever one is
        // read.
        monstersSettings.UnlockQueueLegacy = monstersSettings.UnlockQueue;
        monstersSettings.CompanionsQueue = {MonsterType::Cat};
        levels.Initialize();
        // Two slots over three queued types, so both slots can be filled and one type is left
        // over.
        settings.MaxActiveMissions = 2;
        settings._definitions = {{T::CollectGems, false, {5}}, {T::BreakWalls, false, {10}}, {T::CompleteLevels, false, {10}}};
        settings._missionsQueue = {T::CollectGems, T::BreakWalls, T::CompleteLevels};
        // From here on each object is handed ones made earlier, so the order of these lines
        // follows their dependencies.
        state = std::make_unique<MonstersStateModel>(*storage);
        monsters = std::make_unique<MonstersService>(monstersSettings, *model, *state, levels, gym, *storage);
        missions = std::make_unique<MissionsModel>(settings, *storage, environment);
        multipliers = std::make_unique<MultiplierService>(*model, upgradesSettings);
        upgrades = std::make_unique<UpgradesService>(*model, upgradesSettings, *multipliers);
        economy = std::make_unique<MissionsEconomyProvider>(settings, *upgrades);
        hats = std::make_unique<SkinShopModel>(*storage, hatSettings);
        hatPrizes = std::make_unique<MissionsSkinProvider>(*hats, settings);
        validator = std::make_unique<MissionsValidator>(settings, *hats, *monsters, *model);
        service = std::make_unique<MissionsService>(services, *missions, settings, *economy, *hatPrizes, *validator, *model,
                                                    characters);
        Start(
            [this](qv::GameObject& root) {
                auto& hud = root.CreateChild("Hud");
                // The binding callback below dereferences board, so the views have to be built
                // before the bindings are made.
                board = BuildMissionsViews(*scene, hud, &root, *sprites, settings).Popup;
            },
            [this](Zelmo::testing::TestContext& c) {
                c.BindInstance(settings);
                c.BindInstance(*missions);
                c.BindInstance(*service);
                // Bound under the interface, so whatever asks for IAssetsLoader receives the stub.
                c.BindInstance<IAssetsLoader, NoPictures>(pictures);
                c.BindInstance(*board);
                c.BindController<CtaButtonController>().AsMultiply();
                c.BindController<MissionStateController>().AsMultiply();
                c.BindController<MissionsPopupController>().NonLazy();
                // Registered under the same key that the test passes to ShowPopup().
                popupsData.RegisterPopup<MissionsPopupController>(MissionsPopupController::kPopup);
            });
        // Sent once the controllers are bound. The test expects a mission in slot 1 after this
        // event and two ticks.
        eventJournal->DispatchEvent(GameEvents::PlayerStateLoaded);
        Ticks(2);
    }
    /// The state of `type` as a game started again would read it.
    MissionState SavedState(T type) {
        // A second store opened on the same folder sees only what has reached the disk, not
        // changes still held by the running model.
        qv::PreferencesStore disk(folder / "save");
        StorageUtil diskStorage(disk);
        MissionsModel saved(settings, diskStorage, environment);
        saved.LoadState();
        return saved.GetMissionData(type)->State();
    }

    MonstersServiceSettings monstersSettings;
    GymLevelSettings gym;
    LevelsSettings levelsSettings;
    DefaultLevelsLoopSettings loop;
    // Built from the two settings objects above it. Members are initialised in order of
    // declaration, so those must stay declared first.
    DefaultLevelsService levels{levelsSettings, loop};
    UpgradesSettings upgradesSettings;
    MissionsSettings settings;
    BaseFeatureService::List services;
    NoCharacters characters;
    NoPictures pictures;
    std::unique_ptr<MonstersStateModel> state;
    std::unique_ptr<MonstersService> monsters;
    std::unique_ptr<MissionsModel> missions;
    std::unique_ptr<MultiplierService> multipliers;
    std::unique_ptr<UpgradesService> upgrades;
    std::unique_ptr<MissionsEconomyProvider> economy;
    SkinShopSettings hatSettings;
    std::unique_ptr<SkinShopModel> hats;
    std::unique_ptr<MissionsSkinProvider> hatPrizes;
    std::unique_ptr<MissionsValidator> validator;
    std::unique_ptr<MissionsService> service;
    // Null until the view callback in SetUp() has run.
    MissionsPopupView* board = nullptr;
};

TEST_F(MissionsPopupTest, ASlotUnlockedByAVideoIsSavedAtOnce) {
    // Slots count from 0, so this is the second of the two.
    MissionData* waiting = missions->GetActiveMission(1);
    ASSERT_NE(waiting, nullptr);
    waiting->Cooldown();
    // Puts Cooldown on disk as the starting point; without it the later reads could not show when
    // the change was written.
    missions->SaveState();
    videos.ready = true;
    popups->ShowPopup(MissionsPopupController::kPopup);
    Ticks(60);
    board->Items()[1]->SetState(MissionState::Cooldown);  // as a claim that starts the cooldown leaves it
    // Tap() is given a component, while SkipButton() returns another type, hence the cast and the
    // null check after it.
    auto* skip = dynamic_cast<qv::Component*>(board->Items()[1]->SkipButton());
    ASSERT_NE(skip, nullptr);
    Tap(*skip);
    // Stops the test here if no video was requested, since back() on an empty list is undefined.
    ASSERT_FALSE(videos.requests.empty());
    EXPECT_EQ(videos.requests.back().placement, "SkipMissionCooldown");
    EXPECT_EQ(SavedState(waiting->Type()), MissionState::Cooldown) << "nothing is paid before the video ends";
    // No tick and no SaveState() stand between this answer and the next check, so the save has to
    // happen while the answer itself is handled.
    videos.Answer(true);
    // Read back before any other save: a game closed the instant the video ended keeps the slot.
    EXPECT_EQ(SavedState(waiting->Type()), MissionState::Active);
    // The running game must agree with the disk: the record fetched at the start has changed too.
    EXPECT_EQ(waiting->State(), MissionState::Active);
}

}  // namespace
}  // namespace Game::test::missions
