/*
 * Follows a gym level's enemies through three arenas, where each beaten enemy returns in the next
 * fight one size larger. StartGym loads the level, WinArena plays the part of the battle and drops
 * the front arena, and ticks let the beaten sink and reappear. BadMonsters keeps the whole team in
 * its loaded order, while BattleBadMonsters lists those fighting in the current arena, whose own
 * enemy comes first.
 */
#include "tests/game/gameplay/monsters/MonstersFixture.h"

#include "game/gameplay/monsters/GymMonstersController.h"

namespace Game::test::monsters {
namespace {

/// A gym level of three arenas 40 units apart along +z, the main one last, and an enemy team of three.
class GymMonstersTest : public MonstersFixture {
protected:
    // Installs the context by hand because GymMonstersController has to be bound between the
    // shared instances and the other monster controllers. The level type and the arenas are set
    // before the enemies are spawned, since sizes and places depend on them.
    Zelmo::ContextBase& StartGym() {
        gym.ArenaYPosition = 0.4f;
        gym.MonsterYPosition = -1.6f;
        gym.MonsterMoveDownTime = 0.5f;
        model->LevelType = LevelType::Gym;
        model->ActiveArenasData = Arenas();
        auto& context = world.CreateObject("Context").AddComponent<detail::InstallContext>();
        context.install = [this](Zelmo::ContextBase& c) {
            c.BindInstance(journal);
            c.BindInstance(*model);
            c.BindInstance(settings);
            c.BindInstance(gym);
            c.BindInstance(road);
            c.BindInstance(*factory);
            c.BindInstance<Zelmo::IPopupsManager, FakePopups>(popups);
            c.BindInstance<IMonsterHealthBars, FakeHealthBars>(healthBars);
            // Before the monsters controller, as under the gameplay root: it hears every event first.
            c.BindController<GymMonstersController>();
            BindMonsterControllers(c);
        };
        world.Tick();
        Dispatch(context, MonsterEvents::SpawnBadMonsters,
                 BadMonstersTeamData(std::vector<T>{T::Cat, T::Dog, T::Bat},
                                     std::vector<MonsterSize>{MonsterSize::Large, MonsterSize::Large, MonsterSize::Small}));
        Dispatch(context, LevelEvents::Loaded);
        return context;
    }
    static std::vector<ArenaTransformData> Arenas() {
        return {{{0, 0, 40}, qv::IdentityQuat()}, {{0, 0, 80}, qv::IdentityQuat()}, {{0, 0, 120}, qv::IdentityQuat()}};
    }
    qv::Vec3 Position(size_t enemy) const { return ViewOf(*model->BadMonsters[enemy]).Owner().Position(); }
    /// The battle of the current arena won: its enemies down, the arena dropped, as the battle and arenas do.
    void WinArena(Zelmo::ContextBase& context) {
        // The order matters: the enemies are marked dead and the won arena is removed before the
        // event, so its listeners already see the next arena at the front. The list must not be
        // empty here.
        for (const auto& enemy : model->BattleBadMonsters) enemy->Model->State = MonsterState::DeadOnBattle;
        model->ActiveArenasData.erase(model->ActiveArenasData.begin());
        Dispatch(context, BattleEvents::GymArenaWin);
    }
    void ExpectAt(size_t enemy, qv::Vec3 expected) const {
        const qv::Vec3 p = Position(enemy);
        EXPECT_NEAR(p.x, expected.x, 1e-4f) << "enemy " << enemy;
        EXPECT_NEAR(p.y, expected.y, 1e-4f) << "enemy " << enemy;
        EXPECT_NEAR(p.z, expected.z, 1e-4f) << "enemy " << enemy;
    }
    std::vector<MonsterSize> Sizes() const {
        std::vector<MonsterSize> sizes;
        for (const auto& enemy : model->BadMonsters) sizes.push_back(enemy->Size());
        return sizes;
    }

    GymLevelSettings gym;
};

TEST_F(GymMonstersTest, EachArenaHoldsOneEnemyAtTheSlotItsFullLineWillGiveIt) {
    StartGym();
    // A line of n enemies is centred on x = 0 with spacing s, so its first slot lies at -(n - 1) *
    // s / 2: 0 for one, -s / 2 for two, -s for three.
    const float s = settings.PositionSpacing, z = settings.PositionOffset;
    ASSERT_EQ(model->BadMonsters.size(), 3u);
    ExpectAt(0, {0, 0.4f, 40 + z});
    ExpectAt(1, {-s / 2, 0.4f, 80 + z});
    ExpectAt(2, {-s, 0, 120 + z});  // the main arena stands on the road
    EXPECT_EQ(Sizes(), (std::vector<MonsterSize>{MonsterSize::Small, MonsterSize::Medium, MonsterSize::Large}))
        << "the team's own sizes give way to the gym's";
    // A yaw of 180 turns them towards -z, the side the squad arrives from.
    EXPECT_NEAR(qv::QuatToEuler(ViewOf(*model->BadMonsters[0]).Owner().Rotation()).y, 180, 1e-3f) << "they face the squad";
    ASSERT_EQ(model->BattleBadMonsters.size(), 1u);
    EXPECT_EQ(model->BattleBadMonsters.front(), model->BadMonsters[0]);
}

TEST_F(GymMonstersTest, BeatenEnemiesSinkThenComeBackOneSizeLargerInTheNextArena) {
    auto& context = StartGym();
    const float s = settings.PositionSpacing, z = settings.PositionOffset;

    WinArena(context);
    ASSERT_EQ(model->BattleBadMonsters.size(), 2u);
    EXPECT_EQ(model->BattleBadMonsters.front(), model->BadMonsters[1]) << "the next arena's own enemy comes first";
    // Checked halfway through the sinking: the height has begun to fall, but the enemy must not
    // have moved on to the next arena yet.
    Seconds(gym.MonsterMoveDownTime / 2);
    EXPECT_LT(Position(0).y, 0.4f) << "sinking where it lay";
    EXPECT_NEAR(Position(0).z, 40 + z, 1e-4f);
    // Together 0.25 + 0.25 + 0.1 seconds, just past the move time of 0.5, when the enemy has been
    // placed again.
    Seconds(gym.MonsterMoveDownTime / 2 + 0.1);
    // Enemy 1 holds the first slot of two at -s / 2, which leaves the second one at +s / 2 for the
    // beaten enemy.
    ExpectAt(0, {s / 2, 0.4f, 80 + z});
    const MonsterModel& first = *model->BadMonsters[0]->Model;
    EXPECT_EQ(first.Size, MonsterSize::Medium);
    EXPECT_FLOAT_EQ(first.Health(), settings.GetHealthPoints(MonsterSize::Small)) << "it keeps the smaller size's health";
    EXPECT_FLOAT_EQ(first.TotalHealth, settings.GetHealthPoints(MonsterSize::Small));
    EXPECT_EQ(first.State, MonsterState::Battle);

    WinArena(context);
    Seconds(gym.MonsterMoveDownTime + 0.1);
    ASSERT_EQ(model->BattleBadMonsters.size(), 3u);
    // The last line is complete: its own enemy, then the beaten ones, the earliest beaten highest.
    ExpectAt(2, {-s, 0, 120 + z});
    ExpectAt(1, {0, 0, 120 + z});
    ExpectAt(0, {s, 0, 120 + z});
    EXPECT_EQ(Sizes(), (std::vector<MonsterSize>{MonsterSize::Large, MonsterSize::Large, MonsterSize::Large}));
    // Enemy 1 began as Medium and is now Large, yet its health is still that of Medium: growing
    // changes the size and not the health.
    EXPECT_FLOAT_EQ(model->BadMonsters[1]->Model->Health(), settings.GetHealthPoints(MonsterSize::Medium));
}

TEST_F(GymMonstersTest, ARestartInTheSecondArenaPutsEveryEnemyBackAsLoaded) {
    auto& context = StartGym();
    WinArena(context);
    Seconds(gym.MonsterMoveDownTime / 2);  // mid-sink: the restart stops it

    // WinArena erased the first arena, so the full list must be back before Restart is dispatched;
    // enemies are placed by the arenas found in the model.
    model->ActiveArenasData = Arenas();
    Dispatch(context, LevelEvents::Restart);
    // Waits a full sink time, so a sink that was still running would carry enemy 0 away from its
    // place and fail the checks.
    Seconds(gym.MonsterMoveDownTime);
    const float s = settings.PositionSpacing, z = settings.PositionOffset;
    ExpectAt(0, {0, 0.4f, 40 + z});
    ExpectAt(1, {-s / 2, 0.4f, 80 + z});
    EXPECT_EQ(Sizes(), (std::vector<MonsterSize>{MonsterSize::Small, MonsterSize::Medium, MonsterSize::Large}));
    EXPECT_EQ(model->BattleBadMonsters.size(), 1u);
    EXPECT_FLOAT_EQ(model->BadMonsters[0]->Model->Health(), settings.GetHealthPoints(MonsterSize::Small));
}

TEST_F(GymMonstersTest, ASquadMonsterRevivedInABattleTakesTheNextFightSlot) {
    auto& context = StartGym();
    WinArena(context);
    Seconds(gym.MonsterMoveDownTime + 0.1);
    SpawnGood(context, T::Rabbit, 10);
    SpawnGood(context, T::Bird, 12);
    Hit(T::Rabbit);
    // The state must be Battle before Bird is hit, since that is what sends it to a fight slot
    // instead of a place behind the hero.
    model->LevelState = LevelState::Battle;
    Hit(T::Bird);  // joins as the second squad member, against a line of two
    // Index 1 because Rabbit already has 0. The current arena is the one at z = 80, as the first
    // was won. Height is compared on its own against ArenaYPosition.
    const qv::Vec3 slot = qv::Vec3(0, 0, 80) + settings.GetFightPosition(1, 2, MonsterCategory::Good);
    const qv::Vec3 p = ViewOf(*Good(T::Bird)).Owner().Position();
    EXPECT_NEAR(p.x, slot.x, 1e-4f);
    EXPECT_NEAR(p.z, slot.z, 1e-4f);
    EXPECT_NEAR(p.y, 0.4f, 1e-4f);
}

}  // namespace
}  // namespace Game::test::monsters
