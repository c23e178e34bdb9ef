/*
 * Runs arena battles in simulated time and judges them by the shared model and by the journal of
 * events. A test starts a context, puts both teams in place with Teams, calls StartBattle directly
 * or dispatches ArenaReached, and then lets ticks pass. Damage is planned when a shot is fired and
 * health falls when it lands, so many checks depend on the moment they are made. With the delays
 * from SetUp a first volley lands between 0.5 and 0.55 seconds after the start.
 */
#include "engine/math/Random.h"
#include "game/gameplay/battle/BattleController.h"
#include "game/gameplay/level/LevelStateController.h"
#include "tests/game/gameplay/monsters/MonstersFixture.h"

namespace Game::test::monsters {
namespace {

/// A seed under which the second of two shots at one target lands before the first.
constexpr uint64_t kLateFirstShotSeed = 1;

// Shortens the battle's delays so that a whole fight fits into a few simulated seconds. The tests
// adjust the battle settings further, some after the context has started but before the battle
// does.
class BattleControllerTest : public MonstersFixture {
protected:
    void SetUp() override {
        MonstersFixture::SetUp();
        battle.BattleDelay = 0.1f;
        battle.PauseDelay = 1.0f;
        battle.MaxShotDelay = 0.05f;
        battle.ShotDelay = 0.1f;
        battle.ShotDuration = 0.2f;
        battle.RotationDuration = 0.1f;
        battle.HeroLoosingDelay = 0.8f;
        battle.ReviveDelay = 0.3f;
        // The two damage values differ so that a health check shows which one was applied: level
        // 3, set below, uses 25, and the test that switches to level 0 expects 15.
        battle.RegularDamageValue = 25;
        battle.FirstLevelDamageValue = 15;
        gym.DelayAfterWin = 0.5f;
        model->SetDebugLevel(3);
    }

    // Binds both settings ahead of the controllers. The battle controller is accompanied by
    // LevelStateController, as the tests also check the level's state after wins, failures and
    // revives.
    Zelmo::ContextBase& StartBattleContext() {
        auto& context = Start([this](Zelmo::ContextBase& c) {
            c.BindInstance(battle);
            c.BindInstance(gym);
            c.BindController<LevelStateController>();
            c.BindController<BattleController>();
        });
        return context;
    }
    // Finds the controller by its dynamic type among the root controller's direct children. The
    // context keeps ownership, so the reference must not outlive it. The local name battle hides
    // the settings member inside the loop.
    BattleController& Battle(Zelmo::ContextBase& context) {
        for (auto& child : context.RootController().Children())
            if (auto* battle = dynamic_cast<BattleController*>(child.get())) return *battle;
        throw std::logic_error("no BattleController");
    }
    /// Enemies of the given sizes in the arena, and a squad of Small monsters that joined and stand there.
    void Teams(Zelmo::ContextBase& context, std::vector<T> squad, std::vector<T> enemies) {
        // Pads the team to the three sizes passed below: a lone Mole becomes Mole, Unknown,
        // Unknown. A list longer than three would be cut.
        enemies.resize(3, T::Unknown);
        Dispatch(context, MonsterEvents::SpawnBadMonsters,
                 BadMonstersTeamData({enemies}, {std::vector{MonsterSize::Small, MonsterSize::Small, MonsterSize::Small}}));
        for (size_t i = 0; i < squad.size(); ++i) SpawnGood(context, squad[i], 10 + static_cast<float>(i));
        Dispatch(context, LevelEvents::Loaded);
        for (T type : squad) Hit(type);
        // Sets the fighting state by hand, which skips the run to the arena and the turn there.
        // Without it the squad would not count as standing ready when StartBattle is called
        // directly.
        for (const auto& monster : model->SquadMonsters) monster->Model->State = MonsterState::Battle;
        // Drops the entries from loading and joining, so later counts and whole-journal
        // comparisons see the battle alone.
        journal.clear();
    }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(journal.begin(), journal.end(), entry)); }

    BattleSettings battle;
    GymLevelSettings gym;
};

TEST_F(BattleControllerTest, AttackersTakeTheirOwnIndexElseTheWeakestOrTheStrongest) {
    auto monster = [](float health, MonsterState state = MonsterState::Battle) {
        auto m = std::make_shared<MonsterData>();
        m->Model = std::make_shared<MonsterModel>();
        m->Model->SetHealth(health);
        m->Model->State = state;
        return m;
    };
    // b and c are equally weak to test the tie, and dead has the lowest positive health of all, so
    // it would win a Lowest search if its state were ignored.
    auto a = monster(30), b = monster(10), c = monster(10), dead = monster(5, MonsterState::DeadOnBattle);
    const BattleController::MonsterList opponents{a, b, c};
    using O = BattleController::OpponentType;
    struct Case {
        size_t index;
        BattleController::MonsterList list;
        O type;
        std::shared_ptr<MonsterData> expected;
    };
    const Case cases[] = {
        {1, opponents, O::Highest, b},                      // its own index first
        {3, opponents, O::Lowest, b},                       // ties go to the earliest
        {3, opponents, O::Highest, a},
        {0, {dead, b}, O::Lowest, b},                       // the dead are skipped
        {0, {dead}, O::Lowest, nullptr},
        {5, {monster(0), monster(-1)}, O::Highest, nullptr}, // nobody above 0
    };
    // An index inside the list wins over the type as long as that opponent can fight. Index 3 is
    // past the end of three opponents, so there the type decides.
    for (const auto& c : cases) EXPECT_EQ(BattleController::FindOpponent(c.index, c.list, c.type), c.expected);
}

TEST_F(BattleControllerTest, EveryShotOfAVolleyAtOneTargetCounts) {
    auto& context = StartBattleContext();
    Teams(context, {T::Cat, T::Dog, T::Bat}, {T::Mole, T::Worm});
    battle.MaxShotDelay = 0.1f;
    // Seeded right before the start because the generator is shared: random numbers drawn in
    // between would change the shot delays and with them the landing order this test needs.
    qv::SharedRandom().Seed(kLateFirstShotSeed);
    Battle(context).StartBattle();
    EXPECT_EQ(model->LevelState, LevelState::Battle);
    const float full = settings.GetHealthPoints(MonsterSize::Small);
    // The seed makes Bat's shot, fired second, land first: the mole drops straight to its final health, and
    // Cat's shot landing later (it would leave more) never raises it again.
    std::vector<float> moleHealth;
    for (int tick = 0; tick < 42; ++tick) {  // 0.7 s: the squad's volley has landed, the enemies' not yet fired
        world.Tick();
        const float health = model->BattleBadMonsters[0]->Model->Health();
        // Records changes only, so the list shows the steps health went through. If Cat's shot
        // landed first, full - 25 would appear between the two expected values.
        if (moleHealth.empty() || health != moleHealth.back()) moleHealth.push_back(health);
    }
    EXPECT_EQ(moleHealth, (std::vector<float>{full, full - 50}));
    // Cat and Bat both shot the mole (Bat has no enemy of its own index and takes the weaker, the earliest).
    EXPECT_FLOAT_EQ(model->BattleBadMonsters[0]->Model->Health(), full - 50);
    EXPECT_FLOAT_EQ(model->BattleBadMonsters[1]->Model->Health(), full - 25);
    EXPECT_EQ(Count("Attack"), 3);
}

TEST_F(BattleControllerTest, AKillingShotMarksItsTargetAtOnceAndTheWinIsFlawless) {
    auto& context = StartBattleContext();
    Teams(context, {T::Cat, T::Dog, T::Bat}, {T::Mole});
    auto mole = model->BattleBadMonsters[0];
    // Two shots of 25 are needed for 40 health: the first leaves 15 and the second -10, so the
    // mole counts as dead before the third attacker chooses.
    mole->Model->SetHealth(40);
    Battle(context).StartBattle();
    // The target's state changes when the shots are planned, so others stop choosing it, while its
    // health still waits for the landing.
    Seconds(0.15);  // fired, not landed
    EXPECT_EQ(mole->State(), MonsterState::DeadOnBattle);
    EXPECT_FLOAT_EQ(mole->Model->Health(), 40) << "health falls when the projectile lands";
    Seconds(3);
    EXPECT_EQ(Count("Attack"), 2) << "the third attacker had nobody left to shoot";
    EXPECT_EQ(Count("Dying Mole"), 1);
    // The last two entries are compared in order: the flawless message comes directly before the
    // win, and nothing follows it.
    const Journal tail(journal.end() - 2, journal.end());
    EXPECT_EQ(tail, (Journal{"FlawlessVictory", "Win"}));
    EXPECT_EQ(model->LevelState, LevelState::BattleWin);
}

TEST_F(BattleControllerTest, TheFirstLevelUsesItsOwnDamageAndALostSquadFails) {
    auto& context = StartBattleContext();
    // Has to precede StartBattle, as the damage depends on the level. Only Cat attacks, so the
    // first enemy loses one shot of 15.
    model->SetDebugLevel(0);
    Teams(context, {T::Cat}, {T::Mole, T::Worm, T::Snake});
    auto cat = model->SquadMonsters[0];
    cat->Model->SetHealth(20);
    Battle(context).StartBattle();
    Seconds(0.7);
    EXPECT_FLOAT_EQ(model->BattleBadMonsters[0]->Model->Health(), settings.GetHealthPoints(MonsterSize::Small) - 15);
    Seconds(4);
    EXPECT_EQ(cat->State(), MonsterState::DeadOnBattle);
    EXPECT_EQ(Count("Dying Cat"), 1);
    EXPECT_EQ(Count("Failed"), 1);
    EXPECT_EQ(model->LevelState, LevelState::FailedInBattle);
    // A failure empties the squad list, so the revive below has to restore Cat from elsewhere and
    // not just change its state.
    EXPECT_TRUE(model->SquadMonsters.empty());

    // A revive brings the squad back and fights again after the revive delay.
    journal.clear();
    Dispatch(context, LevelEvents::Revive);
    EXPECT_EQ(model->LevelState, LevelState::Battle);
    // The state is Battle at once, but Started is written after ReviveDelay; the extra 0.05 keeps
    // the check off the exact boundary.
    Seconds(battle.ReviveDelay + 0.05);
    EXPECT_EQ(Count("Started"), 1);
    EXPECT_EQ(SquadTypes(), (std::vector<T>{T::Cat}));
}

TEST_F(BattleControllerTest, ARestartStopsEveryShotInFlight) {
    auto& context = StartBattleContext();
    Teams(context, {T::Cat, T::Dog}, {T::Mole});
    // One shot of 25 would kill the mole, so a shot that survived the restart would show up as
    // both Attack and Dying Mole within the 3 seconds.
    model->BattleBadMonsters[0]->Model->SetHealth(10);
    Battle(context).StartBattle();
    Seconds(0.15);
    Dispatch(context, LevelEvents::Restart);
    Seconds(3);
    EXPECT_EQ(Count("Attack"), 0);
    EXPECT_EQ(Count("Dying Mole"), 0);
    EXPECT_EQ(Count("Win"), 0);
}

TEST_F(BattleControllerTest, AnEmptySquadLetsTheEnemiesShootTheHero) {
    auto& context = StartBattleContext();
    battle.HeroLoosingDelay = 1.6f;  // outlasts the enemies' shot: turn, pause, aim and flight
    Teams(context, {}, {T::Mole, T::Worm});
    Battle(context).StartBattle();
    // The failure is bracketed: at 1.5 seconds it must not have come, at 1.7 it must. The full
    // journal then shows one shot from each enemy before it.
    Seconds(battle.HeroLoosingDelay - 0.1);
    EXPECT_EQ(Count("Failed"), 0);
    Seconds(0.2);
    EXPECT_EQ(journal, (Journal{"Started", "Attack", "Attack", "Failed"}));
}

TEST_F(BattleControllerTest, AMiddleArenaOffersNoUpgrade) {
    auto& context = StartBattleContext();
    // The front entry is the current arena. Inserting ahead of the existing one leaves an arena to
    // follow, which makes this a middle arena.
    model->ActiveArenasData.insert(model->ActiveArenasData.begin(), ArenaTransformData{{0, 0, 40}, qv::IdentityQuat()});
    Teams(context, {T::Cat}, {T::Mole});
    Dispatch(context, GameEvents::ArenaReached);
    // The bound of 900 ticks, 15 seconds, turns a battle that never starts into a failed check
    // instead of an endless loop.
    for (int tick = 0; tick < 900 && Count("Started") == 0; ++tick) world.Tick();
    EXPECT_EQ(Count("Started"), 1);
    EXPECT_TRUE(popups.queue.empty());
}

TEST_F(BattleControllerTest, TheLastArenaOffersTheUpgradeAndWaitsForIt) {
    auto& context = StartBattleContext();
    model->ActiveArenasData = {ArenaTransformData{{0, 0, 40}, qv::IdentityQuat()}};
    Teams(context, {T::Cat}, {T::Mole});
    Dispatch(context, GameEvents::ArenaReached);
    EXPECT_TRUE(model->IsArenaReaching());
    for (int tick = 0; tick < 900 && popups.queue.empty(); ++tick) world.Tick();
    EXPECT_EQ(popups.queue, (std::vector<std::string>{"MonstersUpgrade"}));
    Ticks(5);
    EXPECT_EQ(Count("Started"), 0) << "the battle waits for the popup";
    // An empty queue stands for the closed popup; the battle must notice that by itself within two
    // ticks, without another event.
    popups.queue.clear();
    Ticks(2);
    EXPECT_EQ(Count("Started"), 1);
}

TEST_F(BattleControllerTest, AWonMiddleArenaLandsItsShotsInFlightThenStopsAndReportsTheGymWinLater) {
    auto& context = StartBattleContext();
    model->LevelType = LevelType::Gym;
    model->IsAggressiveEnemies = true;  // the mole fires first, so its shot is still in flight at the win
    battle.PauseDelay = 0.05f;          // the win comes before any shot lands
    Teams(context, {T::Cat, T::Dog}, {T::Mole});
    // No GymMonstersController is bound in this context, so the test itself lists the enemies of
    // the current arena.
    model->BattleBadMonsters = model->BadMonsters;
    auto mole = model->BattleBadMonsters[0];
    auto cat = model->SquadMonsters[0];
    mole->Model->SetHealth(10);
    const float full = cat->Model->Health();
    model->ActiveArenasData.insert(model->ActiveArenasData.begin(), ArenaTransformData{{0, 0, 90}, qv::IdentityQuat()});
    Battle(context).StartBattle();
    // Nothing lands by itself this early: 0.1 delay, 0.1 turn, 0.1 aim and 0.2 flight make 0.5
    // seconds at the least. Health changes seen here come from the win settling the shots.
    Seconds(0.3);
    ASSERT_EQ(Count("GymArenaPreWin"), 1);
    EXPECT_EQ(Count("Attack"), 0) << "no shot had landed yet";
    // The shots in flight count before the arena is left: the mole dies, the cat is hurt.
    const Journal tail(journal.end() - 2, journal.end());
    EXPECT_EQ(tail, (Journal{"Dying Mole", "GymArenaPreWin"}));
    // Health is not held at 0. The value -15 also shows that one shot alone was aimed at the mole:
    // Dog found it already marked dead.
    EXPECT_FLOAT_EQ(mole->Model->Health(), 10 - 25);
    EXPECT_FLOAT_EQ(cat->Model->Health(), full - 25);
    EXPECT_EQ(Count("GymArenaWin"), 0);
    Seconds(gym.DelayAfterWin);
    EXPECT_EQ(Count("GymArenaWin"), 1);
    EXPECT_EQ(Count("Win"), 0);
    // Another arena follows, so the level returns to Gameplay and the overall Win is not reported.
    EXPECT_EQ(model->LevelState, LevelState::Gameplay);
    Seconds(3);
    // Shots settled by the win change health without writing Attack, so the count stays 0 even
    // though both hit.
    EXPECT_EQ(Count("Attack"), 0) << "the battle of the won arena is over";
    EXPECT_EQ(Count("Dying Mole"), 1);
    EXPECT_FLOAT_EQ(cat->Model->Health(), full - 25);
}

}  // namespace
}  // namespace Game::test::monsters
