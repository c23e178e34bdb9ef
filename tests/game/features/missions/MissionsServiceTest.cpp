/*
 * Checks how the missions service picks the next mission, judges whether a goal can still be
 * reached, and works out rewards. SetUp() builds the service on real models and providers, with
 * only the character provider stubbed. Tests then change records through Record(), which refers to
 * the same MissionsModel the service uses, so each change affects the service's next answer.
 * Picking a mission can also advance the model's queue index, so the order of calls within a test
 * matters.
 */
#include "game/features/missions/MissionsService.h"
#include "game/foundation/services/BaseLevelsService.h"
#include "game/foundation/services/MultiplierService.h"
#include "tests/game/foundation/StoreFixture.h"

#include <gtest/gtest.h>

namespace Game::test::missions {
namespace {

using T = MissionType;

/// Offers no character: the best prize is gems.
struct NoCharacters : ICharacterSkinProvider {
    void Initialize() override {}
    bool HasAvailableSkins(const std::string&) const override { return false; }
    SpriteReference* GetLoadableSprite(const std::string&) override { return nullptr; }
    std::shared_ptr<qv::Image> GetSkinSprite(const std::string&) override { return nullptr; }
    void ClaimSkin(const std::string&) override {}
};

struct MissionsServiceTest : StoreFixture {
    void SetUp() override {
        StoreFixture::SetUp();
        monstersSettings.FreeAmount = 3;
        monstersSettings.UnlockQueue = {MonsterType::Bat, MonsterType::Cat, MonsterType::Dog, MonsterType::Mole};
        monstersSettings.UnlockQueueLegacy = monstersSettings.UnlockQueue;
        monstersSettings.CompanionsQueue = {MonsterType::Cat};
        levels.Initialize();
        // The monsters, multipliers, upgrades, validator and service below all receive this model,
        // so it has to exist before them.
        model = std::make_unique<GameModel>(*storage);
        state = std::make_unique<MonstersStateModel>(*storage);
        monsters = std::make_unique<MonstersService>(monstersSettings, *model, *state, levels, gym, *storage);
        settings.MaxActiveMissions = 2;
        // The flag marks a finite type, which is no longer offered once its iteration passes its
        // goals. UnlockMonsters starts with a goal of 1000, far beyond the four monsters queued
        // above, followed by goals that can be reached. The order of entries matters too, as it
        // settles ties between equal iterations.
        settings._definitions = {{T::CollectGems, false, {5}},       {T::UnlockMonsters, true, {1000, 1, 2}},
                                 {T::BreakWalls, false, {10}},       {T::CompleteLevels, false, {10}},
                                 {T::RunMeters, true, {100, 200, 300}}};
        // CompleteLevels and RunMeters are left out, so they can be picked only after the queue is
        // used up.
        settings._missionsQueue = {T::CollectGems, T::UnlockMonsters, T::BreakWalls};
        missions = std::make_unique<MissionsModel>(settings, *storage, environment);
        multipliers = std::make_unique<MultiplierService>(*model, upgradesSettings);
        upgrades = std::make_unique<UpgradesService>(*model, upgradesSettings, *multipliers);
        economy = std::make_unique<MissionsEconomyProvider>(settings, *upgrades);
        hats = std::make_unique<SkinShopModel>(*storage, hatSettings);
        hatPrizes = std::make_unique<MissionsSkinProvider>(*hats, settings);
        validator = std::make_unique<MissionsValidator>(settings, *hats, *monsters, *model);
        service = std::make_unique<MissionsService>(services, *missions, settings, *economy, *hatPrizes, *validator, *model,
                                                    characters);
    }
    // Returns a reference to the model's own record, so comparing addresses with GetNextMission()
    // shows that the very same record was picked. The type must be one defined in SetUp().
    MissionData& Record(T type) { return *missions->GetMissionData(type); }

    MonstersServiceSettings monstersSettings;
    GymLevelSettings gym;
    LevelsSettings levelsSettings;
    DefaultLevelsLoopSettings loop;
    DefaultLevelsService levels{levelsSettings, loop};
    UpgradesSettings upgradesSettings;
    MissionsSettings settings;
    qv::GameEnvironment environment;
    BaseFeatureService::List services;
    NoCharacters characters;
    std::unique_ptr<GameModel> model;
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
    // Declared last and so destroyed first, before the objects it was built from.
    std::unique_ptr<MissionsService> service;
};

TEST_F(MissionsServiceTest, TheQueuePassesOverForGoodWhatCannotBeReachedThenTheLeastPlayedComesFirst) {
    EXPECT_EQ(service->GetNextMission(), &Record(T::CollectGems));
    EXPECT_EQ(missions->NextMissionIndex(), 1);
    // Picking does not activate. The test does that itself, which takes the record out of the
    // disabled ones still on offer.
    Record(T::CollectGems).Activate(5);
    // Not 1000 monsters left to unlock: skipped, and the queue moves past it.
    EXPECT_EQ(service->GetNextMission(), &Record(T::BreakWalls));
    // The index went from 1 to 3, past the skipped UnlockMonsters as well as the chosen
    // BreakWalls. The queue has three entries, so 3 means it is used up.
    EXPECT_EQ(missions->NextMissionIndex(), 3);
    Record(T::BreakWalls).Activate(10);

    // Queue used up: the disabled records by iteration, then definition order.
    Record(T::UnlockMonsters).SetIteration(1);  // goal 1 now, reachable
    // Ties with UnlockMonsters at iteration 1, while CompleteLevels stands at 3. UnlockMonsters is
    // defined earlier and therefore wins.
    Record(T::RunMeters).SetIteration(1);
    Record(T::CompleteLevels).SetIteration(3);
    EXPECT_EQ(service->GetNextMission(), &Record(T::UnlockMonsters));
    // Its three goals serve iterations 0 to 2, so at 3 it drops out and RunMeters, at iteration 1,
    // is next.
    Record(T::UnlockMonsters).SetIteration(3);  // a finite type past its table
    EXPECT_EQ(service->GetNextMission(), &Record(T::RunMeters));
    // RunMeters is finite with three goals as well, which leaves CompleteLevels as the last
    // candidate.
    Record(T::RunMeters).SetIteration(3);
    EXPECT_EQ(service->GetNextMission(), nullptr);  // CompleteLevels needs level 10
    // Ten levels to go at level 10 is accepted: what is left may equal the current level but not
    // exceed it.
    model->SetDebugLevel(10);
    EXPECT_EQ(service->GetNextMission(), &Record(T::CompleteLevels));
}

TEST_F(MissionsServiceTest, AMissionIsJudgedByWhatIsLeftAndACompletedOneStaysUntilClaimed) {
    model->SetDebugLevel(4);
    MissionData& levelsMission = Record(T::CompleteLevels);  // goal 10, level 4: 6 levels to go is too many
    levelsMission.Activate(10);
    EXPECT_FALSE(service->IsMissionGoalValid(levelsMission));
    levelsMission.SetValue(6);  // 4 left, at level 4: reachable
    EXPECT_TRUE(service->IsMissionGoalValid(levelsMission));

    // 1000 monsters to unlock, far more than there are: unreachable until nearly done, and never dropped once done.
    MissionData& unlock = Record(T::UnlockMonsters);
    unlock.Activate(1000);
    EXPECT_FALSE(service->IsMissionGoalValid(unlock));
    // Guards the next check: with one unlock left, at least one monster must still be unowned for
    // the goal to be reachable.
    ASSERT_GE(monsters->GetNotOwnedMonstersCount(), 1);
    // 1000 - 999 leaves one to unlock, so the size of the full goal no longer counts against the
    // mission.
    unlock.SetValue(999);
    EXPECT_TRUE(service->IsMissionGoalValid(unlock));
    unlock.SetRewards(50);
    // Once completed, the mission stays valid, so the reward of 50 set above can still be claimed.
    unlock.Complete();
    EXPECT_TRUE(service->IsMissionGoalValid(unlock));
}

TEST_F(MissionsServiceTest, RewardsAreAFactorOfTheBasePriceTruncatedThenRounded) {
    // From 100 upwards, rewards go down to a multiple of 100. The economy object was built in
    // SetUp(), before this rule was set, and is still expected to return the unrounded amount.
    settings.RewardsRoundingRule = {{100, 100}};
    MissionsEconomyProvider rounded(settings, *upgrades);
    const int64_t base = upgrades->GetBasePrice();
    // Multiplied as float, like the factor passed to GetRewards(), because double arithmetic could
    // land on another whole number. The cast then drops the fraction: a base of 1001 gives about
    // 370.37, so 370.
    const auto raw = static_cast<int64_t>(static_cast<float>(base) * 0.37f);
    EXPECT_EQ(economy->GetRewards(0.37f), raw);
    // Integer division does the rounding: 370 / 100 * 100 is 300, while an amount of 99 is below
    // the threshold and stays 99.
    EXPECT_EQ(rounded.GetRewards(0.37f), raw >= 100 ? raw / 100 * 100 : raw);
    EXPECT_EQ(service->GetFeatureName(), "Missions");
    EXPECT_FALSE(service->HasAvailableSkins());
}

}  // namespace
}  // namespace Game::test::missions
