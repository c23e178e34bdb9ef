/*
 * Checks the controller that loads a level: it clears the old one, builds gates, obstacles and
 * objects, loads monster assets, spawns and then announces the result. The fixture's fake services
 * hold one level that the tests alter, and the calls made on them end up in a shared journal that
 * is compared line by line. Loading waits on assets, so tests send Load and then tick until it is
 * done. Further tests cover a second load during the first, the release of old assets and levels
 * that already lie in the scene.
 */
#include "game/gameplay/level/LevelController.h"

#include "LevelFixture.h"

#include <gmock/gmock.h>

namespace Game::test::level {
namespace {

using ::testing::ElementsAre;

class LevelControllerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        LevelData& level = levels.level;
        level.Spline.Points = {{0, 0, 0}, {0, 0, 100}};
        // The first gate has capacity 0, so it gets one by its size, 10 for Small; the second
        // states 4 and keeps it.
        level.Gates = {{GateColor::Blue, MonsterIndex::First, MonsterSize::Small, {0, 0, 10}, qv::IdentityQuat(), 0},
                       {GateColor::Red, MonsterIndex::Second, MonsterSize::Large, {0, 0, 30}, qv::IdentityQuat(), 4}};
        level.EvoGates = {{EvoGateType::Upgrade, {0, 0, 50}, qv::IdentityQuat(), false, 0}};
        level.ChestGates = {{{0, 0, 60}, qv::IdentityQuat(), 3, 25}};
        level.Obstacles = {{ObstacleType::Hammer, {0, 0, 70}, qv::IdentityQuat(), false, false}};
        level.Spikes = {{SpikesSize::Medium, {1, 0, 75}, qv::IdentityQuat()}};
        level.Objects = {{LevelObjectType::Gem, {0, 0, 5}, qv::IdentityQuat()},
                         {LevelObjectType::Helper, {0, 0, 6}, qv::IdentityQuat()},
                         {LevelObjectType::Ball,
                          {0, 0, 7}, qv::IdentityQuat()}};
        level.SkinPlaceholder.Position = {2, 0, 40};
    }
    // Kept apart from SetUp so that a test can prepare the level view before the controller
    // starts, as the scene-level test does.
    void Start() {
        context = &MakeContext([](Zelmo::ContextBase& c) { c.BindController<LevelController>(); });
        Ticks(1);
    }
    Zelmo::Controller* FindController() { return context->RootController().Children().at(0).get(); }
    // Sends the event straight to the controller. The journal is emptied first, so "Load" is the
    // first line a test sees.
    void Load() {
        journal.clear();
        FindController()->DispatchEvent(LevelEvents::Load);
    }
    Zelmo::ContextBase* context = nullptr;
};

TEST_F(LevelControllerTest, ALoadClearsBuildsSpawnsThenAnnounces) {
    Start();
    // Both services are initialised once by the start alone, before any level is asked for.
    EXPECT_EQ(levels.initialized, 1);
    EXPECT_EQ(catalogue.initialized, 1);
    Load();
    Ticks(20);
    // The whole journal is compared, so the order is part of the contract: everything is placed
    // before the first monster spawns, and PreLoaded and Loaded come only after the last one. Each
    // gate monster spawns at its gate's z.
    EXPECT_THAT(journal, ElementsAre("Load", "Clear", "objects.clear", "Cleared",
                                     // a gate without a capacity costs its size; an evolution gate keeps 0
                                     "gate Small 10", "gate Large 4", "evo 0", "chest 25", "obstacle Hammer",
                                     "spikes Medium", "object Gem", "object Helper", "object Ball",
                                     "SpawnBad Mole", "SpawnGood Bat Small 10 z=10", "SpawnGood Dog Large 4 z=30",
                                     "PreLoaded", "Loaded"));
    EXPECT_FLOAT_EQ(road.Length(), 100);
    EXPECT_EQ(skin.Owner().Position(), qv::Vec3(2, 0, 40));
    EXPECT_EQ(model->LevelType, LevelType::Regular);
}

TEST_F(LevelControllerTest, HelpersShowOnlyInTheFirstPassThroughTheList) {
    Start();
    // With a first cycle of length 0 even level 0 counts as a repeat. Only the helper may be
    // missing then, which the gem check confirms.
    levels.firstCycleLength = 0;
    Load();
    Ticks(20);
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("object Helper")));
    EXPECT_THAT(journal, ::testing::Contains("object Gem"));
}

TEST_F(LevelControllerTest, ASecondLoadStopsTheFirstSoMonstersSpawnOnce) {
    Start();
    Load();
    Ticks(1);  // the first load waits for the enemies' assets
    FindController()->DispatchEvent(LevelEvents::Load);
    Ticks(30);
    int spawns = 0, loaded = 0;
    for (const std::string& line : journal) {
        // The comparisons add 0 or 1 each. Had the first load gone on, the two gates would give 4
        // spawns and Loaded would come twice.
        spawns += line.starts_with("SpawnGood");
        loaded += line == "Loaded";
    }
    EXPECT_EQ(spawns, 2);
    EXPECT_EQ(loaded, 1);
}

TEST_F(LevelControllerTest, CompanionLevelsSpawnOneSmallCompanionAndTheBossIsPickedOnce) {
    Start();
    levels.types[0] = LevelType::Boss;
    levels.types[1] = LevelType::Bonus;
    // Cat is bought here so that there is a known monster to come as the companion.
    monsters->PurchaseMonster(T::Cat);
    Load();
    Ticks(20);
    // The gates are still built, but no gate monster spawns. The one companion stands at z=3 with
    // capacity 0, and no enemy spawn is journaled.
    EXPECT_THAT(journal, ElementsAre("Load", "Clear", "objects.clear", "Cleared", "gate Small 10", "gate Large 4",
                                     "evo 0", "chest 25", "obstacle Hammer", "spikes Medium", "object Gem",
                                     "object Helper", "object Ball", "SpawnGood Cat Small 0 z=3", "PreLoaded", "Loaded"));
    const MonsterType boss = model->BossMonster;
    ASSERT_NE(boss, T::Unknown);
    EXPECT_EQ(monsters->GetBossCounter(boss), 1);  // counted once, and it is the one whose assets were loaded
    EXPECT_THAT(catalogue.requested, ::testing::Contains(boss));

    model->IncreaseLevelNumber();
    Load();
    Ticks(20);
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains(::testing::StartsWith("SpawnBad"))));
    EXPECT_THAT(journal, ::testing::Contains(::testing::StartsWith("SpawnGood")));
    // The boss of the level before must not linger in the model once a bonus level is loaded.
    EXPECT_EQ(model->BossMonster, T::Unknown);
}

TEST_F(LevelControllerTest, MonsterAssetsNoneOfTheLastLevelsUsedAreReleased) {
    Start();
    levels.types[1] = LevelType::Boss;
    Load();
    Ticks(20);
    std::vector<MonsterType> first;
    // The kinds the first level loaded, kept to tell them from what the boss levels ask for later.
    for (const auto& [type, asset] : catalogue.assets) first.push_back(type);
    ASSERT_FALSE(first.empty());

    // Boss levels after it: the first level's kinds stay while it is one of the last few levels.
    model->IncreaseLevelNumber();
    std::vector<MonsterType> used;
    // The level number stays the same through the loop, yet each load counts as one more level. At
    // most kLevelsKept boss loads are made, so none of them drops out of the window and `used`
    // only has to grow.
    for (int load = 1; load <= LevelController::kLevelsKept; ++load) {
        catalogue.requested.clear();
        Load();
        Ticks(20);
        used.insert(used.end(), catalogue.requested.begin(), catalogue.requested.end());  // bosses, companions
        for (const auto& [type, asset] : catalogue.assets) {
            const bool recent = std::find(used.begin(), used.end(), type) != used.end();
            // A kind that both the first level and a boss level used counts as recent and must
            // stay. One used by the first level alone stays until load reaches kLevelsKept: with a
            // window of 3 it would be there after loads 1 and 2 and gone after load 3.
            const bool firstOnly = !recent && std::find(first.begin(), first.end(), type) != first.end();
            if (recent || (firstOnly && load < LevelController::kLevelsKept))
                EXPECT_TRUE(asset->loaded) << qv::EnumName(type) << " after boss level " << load;
            else
                EXPECT_FALSE(asset->loaded) << qv::EnumName(type) << " after boss level " << load;
        }
    }
}

TEST_F(LevelControllerTest, AGateWhoseMonsterIsUnknownStaysEmptyAndTheNextGetsItsOwn) {
    Start();
    levels.types[0] = LevelType::Creative;
    // A third gate behind the one without a monster shows that each gate looks up its own index.
    // Were monsters handed out in turn, the gap would shift Dog to the wrong gate. Medium without
    // a capacity costs 11.
    levels.level.Gates.push_back({GateColor::Green, MonsterIndex::Third, MonsterSize::Medium, {0, 0, 40}, qv::IdentityQuat(), 0});
    levels.level.Gates[1].MonsterIndex = MonsterIndex::Second;  // Unknown in the creative list
    Load();
    Ticks(20);
    EXPECT_THAT(journal, ::testing::Contains("SpawnGood Cat Small 10 z=10"));
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains(::testing::HasSubstr("z=30"))));
    EXPECT_THAT(journal, ::testing::Contains("SpawnGood Dog Medium 11 z=40"));
}

TEST_F(LevelControllerTest, TheFirstPlayerStateLoadsTheFirstLevelAtOnce) {
    Start();
    journal.clear();
    FindController()->DispatchEvent(GameEvents::PlayerStateLoaded);
    // An assertion that stops the test, because the range below would run past the end of a
    // shorter journal. No tick is made, so all four lines must come from the dispatch itself.
    ASSERT_GE(journal.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(journal.begin(), journal.begin() + 4),
                ElementsAre("PlayerStateLoaded", "StateLoaded", "Load", "Clear"));
}

TEST_F(LevelControllerTest, ASceneLevelIsTakenAsItLies) {
    // Editor mode, level and spline are set before Start, so the controller finds the scene level
    // from its first moment.
    levelView.SetEditorMode(true);
    levelView.SetSceneLevel(7, LevelType::Gym, 5, false, false);
    levelView.SetSpline({{{0, 0, 0}, {0, 0, 50}}, false});
    objects.sceneGates = {{GateColor::Blue, MonsterIndex::First, MonsterSize::Medium, {0, 0, 12}, qv::IdentityQuat(), 0}};
    Start();
    Load();
    Ticks(20);
    // Nothing is cleared or placed: the gates under the level view get their capacities, then spawn.
    EXPECT_THAT(journal, ElementsAre("Load", "scene gate 11", ::testing::StartsWith("SpawnBad"),
                                     ::testing::EndsWith("Medium 11 z=12"), "PreLoaded", "Loaded"));
    // Number, type and road length come from the level view: the 50 m spline counts here, not the
    // 100 m one of the level set up in the fixture.
    EXPECT_EQ(model->LevelNumber(), 7);
    EXPECT_EQ(model->LevelType, LevelType::Gym);
    EXPECT_EQ(model->MaxSquadSize(), 3);
    EXPECT_FLOAT_EQ(road.Length(), 50);
}

}  // namespace
}  // namespace Game::test::level
