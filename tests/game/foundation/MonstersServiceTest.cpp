/*
 * Checks which monsters the service picks as enemies, squad, bosses, companions and offers, and
 * how unlocking moves on. Picking is not a plain query: it raises counters kept in
 * MonstersStateModel, and later picks depend on them, so the order of calls within a test matters.
 * The fixture starts from an empty store with a queue of six monsters, and Make builds a service
 * over the shared model and state. The last test plays 120 levels with the shipped settings.
 */
#include "game/foundation/services/BaseLevelsService.h"
#include "game/foundation/services/MonstersService.h"

#include "StoreFixture.h"

#include <gmock/gmock.h>

namespace Game::test {
namespace {

using ::testing::ElementsAre;
using T = MonsterType;

class MonstersServiceTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The first three of the queue, Bat, Cat and Dog, start out free, which makes Mole the
        // next locked monster. The legacy queue opens with the same three in another order, so its
        // front tells which queue was chosen.
        settings.FreeAmount = 3;
        settings.UnlockQueue = {T::Bat, T::Cat, T::Dog, T::Mole, T::Worm, T::Snake};
        settings.UnlockQueueLegacy = {T::Dog, T::Cat, T::Bat, T::Mole, T::Worm, T::Snake};
        settings.CompanionsQueue = {T::Cat, T::Dog, T::Worm};
        settings.UnlockSteps = {{T::Bat, 0.5f}, {T::Worm, 0.25f}};
        settings.BossTeamDifficulty = {{5, {3, 4}}, {10, {4, 6}}, {20, {6, 8}}};
        model = std::make_unique<GameModel>(*storage);
        state = std::make_unique<MonstersStateModel>(*storage);
        levels.Initialize();
    }
    // Each call replaces the service, so a reference from an earlier call is dead afterwards.
    // Model, state and storage carry over, much as when the game starts again on the same device.
    MonstersService& Make() {
        service = std::make_unique<MonstersService>(settings, *model, *state, levels, gym, *storage);
        return *service;
    }

    MonstersServiceSettings settings;
    GymLevelSettings gym;
    LevelsSettings levelsSettings;
    DefaultLevelsLoopSettings loop;
    // Refers to levelsSettings and loop, so it has to be declared after them. No levels are
    // authored, since these tests need level types and indices and no level data.
    DefaultLevelsService levels{levelsSettings, loop};
    std::unique_ptr<GameModel> model;
    std::unique_ptr<MonstersStateModel> state;
    std::unique_ptr<MonstersService> service;
};

TEST_F(MonstersServiceTest, TheUnlockQueueFollowsTheDevicesHistory) {
    EXPECT_EQ(Make().GetUnlockQueue().front(), T::Bat);  // never saved: the current queue, flagged
    EXPECT_EQ(store->GetInt("NewMonstersQueue", 0), 1);
    model->SetGemsCount(5);                             // now a saved player state exists
    EXPECT_EQ(Make().GetUnlockQueue().front(), T::Bat); // the flag keeps the current queue

    store->DeleteKey("NewMonstersQueue");
    store->Save();
    EXPECT_EQ(Make().GetUnlockQueue().front(), T::Dog);  // saved before the queue existed
    // Choosing the legacy queue leaves the flag unset, so the next start comes to the same choice.
    EXPECT_FALSE(store->HasKey("NewMonstersQueue"));
}

TEST_F(MonstersServiceTest, EnemyTeamsAreStableForALevelAndBringTheNextLockedMonster) {
    MonstersService& monsters = Make();
    const BadMonstersTeamData first = monsters.GetBadMonsters(0);
    EXPECT_EQ(first.MonsterA.Type, T::Mole);  // the next locked monster, small
    EXPECT_EQ(first.MonsterA.Size, MonsterSize::Small);
    EXPECT_EQ(first.MonsterB.Type, T::Cat);   // Bat was first, and lost its slot to Mole
    EXPECT_EQ(first.MonsterC.Type, T::Unknown);

    // All four are regular levels in the default loop.
    for (int level : {8, 9, 14, 37}) {
        std::vector<std::unique_ptr<MonsterProgressData>> saved;
        for (const auto& entry : monsters.GetProgressData()) {
            // The service changes its entries in place, so the test takes real copies; copied
            // pointers would change along with them.
            saved.push_back(std::make_unique<MonsterProgressData>(entry->Type()));
            saved.back()->CopyFrom(*entry);
        }
        const BadMonstersTeamData team = monsters.GetBadMonsters(level);
        // Puts back the counters that the first pick raised. Without this the second pick would
        // start from another state, and equal teams could not be expected. Entries are matched by
        // position, so their order must stay the same between the calls.
        for (size_t i = 0; i < saved.size(); ++i) monsters.GetProgressData()[i]->CopyFrom(*saved[i]);
        const BadMonstersTeamData again = monsters.GetBadMonsters(level);
        EXPECT_EQ(team.GetTypes(), again.GetTypes()) << level;
        EXPECT_EQ(team.GetSizes(), again.GetSizes()) << level;
        int weight = 0;
        // Each size weighs its enum value plus one, and the team's sum must reach the minimum set
        // for the level.
        for (MonsterSize size : team.GetSizes()) weight += static_cast<int>(size) + 1;
        EXPECT_GE(weight, settings.GetBossTeamLevelRange(level).Min) << level;
    }
    EXPECT_EQ(monsters.GetBadCounter(T::Mole) > 0, true);
}

/// Every level a gym level beyond the authored presets.
struct GymOnlyLevels : ILevelsService {
    // GetLevelData returns a reference, so the stub has to keep an object for it to refer to.
    LevelData data;
    void Initialize() override {}
    const LevelData& GetLevelData(int) const override { return data; }
    bool IsFirstCycle(int, LevelType) const override { return false; }
    LevelType GetLevelType(int) const override { return LevelType::Gym; }
    int GetLevelIndex(int, LevelType) const override { return 7; }
    int GetRegularLevelsCycle() const override { return 1; }
};

TEST_F(MonstersServiceTest, GymTeamsCloseInOnTheNextLockedMonsterThenTakeTheLeastFought) {
    GymOnlyLevels gymLevels;
    MonstersService monsters(settings, *model, *state, gymLevels, gym, *storage);
    // Sets the states directly and leaves the counters alone, so the teams of earlier cases still
    // count in later ones. The cases therefore depend on their order.
    auto setLocked = [&](std::initializer_list<T> locked) {
        for (const auto& entry : monsters.GetProgressData())
            entry->State = std::find(locked.begin(), locked.end(), entry->Type()) != locked.end()
                               ? MonsterProgressState::Locked
                               : MonsterProgressState::Owned;
    };
    struct Case {
        // The table keeps the arrays behind these lists alive. A Case copied out of it would refer
        // to the same arrays and own none.
        std::initializer_list<T> locked;
        std::array<T, 3> team;
    };
    // Mole is the next locked monster: the two before it and it. Bat, first in the queue, counts back from the
    // end. With none locked, the three fought least, in queue order among equals: the first two teams fought
    // every monster once, the third Bat, Cat and Dog a second time.
    const Case cases[] = {
        {{T::Mole, T::Worm, T::Snake}, {T::Cat, T::Dog, T::Mole}},
        {{T::Bat}, {T::Worm, T::Snake, T::Bat}},
        {{}, {T::Bat, T::Cat, T::Dog}},
        {{}, {T::Mole, T::Worm, T::Snake}},
    };
    for (const Case& c : cases) {
        setLocked(c.locked);
        const BadMonstersTeamData team = monsters.GetBadMonsters(12);
        EXPECT_THAT(team.GetTypes(), ElementsAre(c.team[0], c.team[1], c.team[2]));
        EXPECT_THAT(team.GetSizes(), ElementsAre(MonsterSize::Small, MonsterSize::Medium, MonsterSize::Large));
    }
    // Cat fought in the first and third team, Snake in the second and fourth.
    EXPECT_EQ(monsters.GetGymCounter(T::Cat), 2);
    EXPECT_EQ(monsters.GetGymCounter(T::Snake), 2);
}

TEST_F(MonstersServiceTest, SquadsPreferMonstersNotSeenLatelyAndSave) {
    MonstersService& monsters = Make();
    const std::array gates{MonsterIndex::First, MonsterIndex::Second};
    const std::array enemies{T::Bat};
    // Bat is among the enemies and left out, so the two gates go to the other free monsters.
    EXPECT_THAT(monsters.GetGoodMonsters(gates, 5, enemies), ElementsAre(T::Cat, T::Dog));
    EXPECT_EQ(monsters.GetLastTeamLevel(T::Cat), 5);
    // The test asks for no save, so the pick itself has written the state.
    EXPECT_THAT(Stored("MonstersState"), ::testing::HasSubstr(R"("_type":6,"State":2,"GoodCounter":1,)"));
    // One level later Cat and Dog were just picked; Bat leads.
    EXPECT_EQ(monsters.GetGoodMonsters(gates, 6, {}).front(), T::Bat);
    // The gate's own index counts here, not the number of gates: a single Fourth gate is already
    // out of range while three monsters are owned.
    const std::array tooMany{MonsterIndex::Fourth};
    EXPECT_THROW(monsters.GetGoodMonsters(tooMany, 7, {}), std::out_of_range);
}

TEST_F(MonstersServiceTest, UnlockStepsBossesCompanionsAndOffers) {
    MonstersService& monsters = Make();
    // A step holds from its monster on until the next entry in the queue. Mole comes after Bat and
    // before Worm, so it gets Bat's 0.5, and Snake, after Worm, gets 0.25.
    EXPECT_FLOAT_EQ(monsters.GetProgressStep(T::Mole), 0.5f);
    EXPECT_FLOAT_EQ(monsters.GetProgressStep(T::Worm), 0.25f);
    EXPECT_FLOAT_EQ(monsters.GetProgressStep(T::Snake), 0.25f);
    // The result runs from the progress before the call to the progress after it, ready for a bar
    // to fill: 0 to 0.5 here, and the third call ends at 3 * 0.5 = 1.5.
    const Zelmo::FloatRange progress = monsters.UpdateMonsterProgress(T::Mole);
    EXPECT_FLOAT_EQ(progress.Min, 0);
    EXPECT_FLOAT_EQ(progress.Max, 0.5f);
    // Past full, the fill takes the value as it is, but the save holds 1: a load takes nothing above it.
    monsters.UpdateMonsterProgress(T::Mole);
    EXPECT_FLOAT_EQ(monsters.UpdateMonsterProgress(T::Mole).Max, 1.5f);
    EXPECT_THAT(Stored("MonstersState"), ::testing::HasSubstr(R"("UnlockProgress":1.0,)"));

    EXPECT_EQ(monsters.GetBossMonster(), T::Mole);
    EXPECT_EQ(monsters.GetBossCounter(T::Mole), 1);
    // Cat leads the companions queue. Being picked raises its bonus count, which lets Dog go ahead
    // in the next call.
    EXPECT_EQ(monsters.GetCompanionMonster(), T::Cat);
    EXPECT_EQ(monsters.GetCompanionMonster(), T::Dog);  // the lower bonus count now

    // Unlocked is not yet owned: Mole and Snake can now be offered for purchase, while Worm is the
    // one still locked.
    monsters.UnlockMonster(T::Mole);
    monsters.UnlockMonster(T::Snake);
    EXPECT_EQ(monsters.GetOfferMonster(), T::Worm);  // locked ones first
    EXPECT_TRUE(monsters.HasMonstersForOffer(2));
    EXPECT_THAT(monsters.GetMonstersForOffer(1), ElementsAre(T::Mole));
    // Mole was offered by the call before, so now it is Snake's turn.
    EXPECT_THAT(monsters.GetMonstersForOffer(), ElementsAre(T::Snake));
    for (MonsterType type : monsters.GetUnlockQueue()) monsters.PurchaseMonster(type);
    // Unknown stands for none once every monster is owned.
    EXPECT_EQ(monsters.GetOfferMonster(), T::Unknown);
    EXPECT_EQ(monsters.GetNextLockedMonster(), T::Unknown);
    // Mole has one boss appearance from above. The others have none, and Bat comes first in the
    // queue among equals.
    EXPECT_EQ(monsters.GetBossMonster(), T::Bat);  // none locked: the fewest boss appearances
    // The queue holds six monsters, so 5 is the last index. Reaper is not in the queue and has no
    // counters to ask for.
    EXPECT_THROW(monsters.GetMonsterByIndex(6), std::out_of_range);
    EXPECT_THROW(monsters.GetGoodCounter(T::Reaper), std::out_of_range);
}

}  // namespace
}  // namespace Game::test

namespace Game::test {
namespace {

TEST_F(MonstersServiceTest, TheShippedSettingsPlayALongCareer) {
    // Has to come before Make, so that the service is built from the shipped queue and not the
    // short one from SetUp.
    settings = qv::ReadRecordFile<MonstersServiceSettings>(QV_SOURCE_DIR "/content/settings/MonstersServiceSettings.json");
    MonstersService& monsters = Make();
    // Win after win: unlock whoever is next, fight the level's team, pick the squad.
    for (int level = 0; level < 120; ++level) {
        const LevelType type = levels.GetLevelType(level);
        if (type == LevelType::Boss || type == LevelType::Bonus) {
            // The result is dropped; the call matters because it raises the boss counter, as a
            // real boss level would.
            if (type == LevelType::Boss) monsters.GetBossMonster();
            monsters.GetCompanionMonster();
        } else {
            const BadMonstersTeamData enemies = monsters.GetBadMonsters(level);
            const std::array gates{MonsterIndex::First, MonsterIndex::Second, MonsterIndex::Third};
            // The enemies can't be in the squad, yet three monsters must still be found at every
            // one of these levels, even early on when few are owned.
            const auto excluded = enemies.GetTypes();
            EXPECT_EQ(monsters.GetGoodMonsters(gates, level, excluded).size(), 3u);
        }
        const MonsterType next = monsters.GetNextLockedMonster();
        // Full progress alone doesn't make a monster owned: the test buys it once the maximum
        // reaches 1, and the next win goes to the one after it.
        if (next != T::Unknown && monsters.UpdateMonsterProgress(next).Max >= 1) monsters.PurchaseMonster(next);
    }
    // Total minus not owned gives the owned monsters, and at least 11 are expected after 120 wins.
    EXPECT_GT(monsters.GetTotalMonstersCount() - monsters.GetNotOwnedMonstersCount(), 10);
}

}  // namespace
}  // namespace Game::test
