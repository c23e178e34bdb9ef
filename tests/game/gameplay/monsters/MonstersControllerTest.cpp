/*
 * Runs the monster controllers in a started context and follows a squad through joining, damage,
 * resizing, healing, deaths, revive and pooling. A test calls Start, spawns monsters by event,
 * collects them with egg hits, dispatches the event under test and reads the outcome from the
 * shared run model, the views, the pools or the journal. Spawning has to come before Hit, which
 * looks for the monster in the model. Most outcomes are checked straight after the dispatch; ticks
 * are run only for effects that take frames, such as the fade.
 */
#include "tests/game/gameplay/monsters/MonstersFixture.h"

#include "engine/render/MeshRenderer.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/events/GatesEvents.h"

namespace Game::test::monsters {
namespace {

class MonstersControllerTest : public MonstersFixture {
protected:
    /// A monster spawned at z and collected with as many eggs as it needs.
    void Join(Zelmo::ContextBase& context, MonsterType type, float z, MonsterSize size = MonsterSize::Small) {
        // With a capacity of 1 the single Hit is also the last egg, so the monster is in the squad
        // when Join returns. Hit goes by type, so joining a type twice would hit the earlier
        // monster again.
        SpawnGood(context, type, z, 1, size);
        Hit(type);
    }
};

TEST_F(MonstersControllerTest, AMonsterJoinsOnItsLastEggAndLaterEggsDoNothing) {
    auto& context = Start();
    SpawnGood(context, T::Cat, 20, 3);
    Hit(T::Cat);
    Hit(T::Cat);
    // Two of the three eggs are in, so the monster still waits: outside the squad and Idle.
    EXPECT_TRUE(model->SquadMonsters.empty());
    EXPECT_EQ(Good(T::Cat)->State(), MonsterState::Idle);
    Hit(T::Cat);
    // The order counts as well as the content: AddToSquad, then Activated, then Collected, each
    // sent once.
    EXPECT_EQ(journal, (Journal{"AddToSquad Cat", "Activated", "Collected"}));
    EXPECT_EQ(SquadTypes(), (std::vector<T>{T::Cat}));
    EXPECT_EQ(Good(T::Cat)->State(), MonsterState::Running);
    EXPECT_FLOAT_EQ(Good(T::Cat)->Model->Health(), settings.GetHealthPoints(MonsterSize::Small));
    EXPECT_EQ(model->MonstersCounter, 1);
    // A fourth egg meets a monster that has already joined; the journal staying at three entries
    // shows that nothing is sent again.
    Hit(T::Cat);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(MonstersControllerTest, ObstacleDamageKillsSmallMonstersAndShrinksTheOthers) {
    auto& context = Start();
    Join(context, T::Cat, 10);
    Join(context, T::Dog, 12, MonsterSize::Medium);
    Join(context, T::Bat, 14);
    // The joins journalled their own events, so the list is emptied to hold only what the damage
    // causes.
    journal.clear();

    Dispatch(context, GameEvents::HeroDamaged, HeroDamageSource::Squad);
    EXPECT_EQ(model->SquadMonsters.size(), 3u) << "the hero hitting its own squad harms nobody";

    Dispatch(context, GameEvents::HeroDamaged, HeroDamageSource::Obstacle);
    // Deaths run from the back of the squad: Bat joined last and dies first. Dog stands between
    // the two but was Medium, so it steps down to Small and sends no Dying.
    EXPECT_EQ(journal, (Journal{"Dying Bat", "Dying Cat"}));
    EXPECT_EQ(SquadTypes(), (std::vector<T>{T::Dog}));
    EXPECT_EQ(Good(T::Dog)->Size(), MonsterSize::Small);
    EXPECT_EQ(Good(T::Cat)->State(), MonsterState::DeadOnTrack);
    EXPECT_EQ(model->MonstersCounter, 1);
    EXPECT_EQ(model->MonsterMaxIndex, 3) << "the formation keeps three slots after deaths";
    EXPECT_EQ(model->SquadHashSet, (std::set<T>{T::Dog}));

    // The fade runs after its delay and leaves the fallen monster grey where it fell.
    Seconds(settings.DesaturateDelay + settings.DesaturateDuration + 0.2);
    auto& view = ViewOf(*Good(T::Cat));
    EXPECT_FLOAT_EQ(view.ActiveView()->Renderers().front()->Properties().GetFloat(qv::MaterialProperty::kDesaturate, 0), 1);
    EXPECT_TRUE(view.Owner().ActiveSelf());
}

TEST_F(MonstersControllerTest, OnBossLevelsDamageOnlyFeedsTheGrowthBar) {
    auto& context = Start();
    // Set by hand before any event goes out, so that both the join and the damage below happen on
    // a Boss level.
    model->LevelType = LevelType::Boss;
    SpawnGood(context, T::Cat, 10);
    Dispatch(context, LevelEvents::Started);  // the companion joins at once
    journal.clear();
    // Damaged is sent by the test itself; the controllers answer with ApplyDamage alone, so no
    // Dying follows and the Cat keeps running.
    Dispatch(context, MonsterEvents::Damaged, Good(T::Cat));
    EXPECT_EQ(journal, (Journal{"Damaged Cat", "ApplyDamage"}));
    EXPECT_EQ(Good(T::Cat)->State(), MonsterState::Running);
}

TEST_F(MonstersControllerTest, SizeStepsSpareWhoCannotStepAndKeepTheHealthRatio) {
    auto& context = Start();
    // Four starting points for one size step: Cat can grow, Dog is already Large, Bat is at the
    // bottom, and Mole is not in the squad and must be left out.
    Join(context, T::Cat, 10, MonsterSize::Medium);
    Join(context, T::Dog, 12, MonsterSize::Large);
    Join(context, T::Bat, 14);
    SpawnGood(context, T::Mole, 30);  // still waiting at its gate
    auto cat = Good(T::Cat);
    // Half health makes the ratio visible: after growing, the Cat must have half of the Large
    // total, neither a full bar nor its old amount.
    cat->Model->SetHealth(cat->Model->TotalHealth / 2);

    Dispatch(context, MonsterEvents::Upgrade);
    EXPECT_EQ(cat->Size(), MonsterSize::Large);
    EXPECT_FLOAT_EQ(cat->Model->TotalHealth, settings.GetHealthPoints(MonsterSize::Large));
    EXPECT_FLOAT_EQ(cat->Model->Health(), settings.GetHealthPoints(MonsterSize::Large) / 2);
    EXPECT_EQ(Good(T::Dog)->Size(), MonsterSize::Large);
    EXPECT_EQ(Good(T::Bat)->Size(), MonsterSize::Medium);
    EXPECT_EQ(Good(T::Mole)->Size(), MonsterSize::Small);

    // Two steps down: Cat goes from Large through Medium to Small. Bat goes from Medium to Small
    // and has nothing below that, so the second step must leave it as it is.
    Dispatch(context, MonsterEvents::Downgrade);
    Dispatch(context, MonsterEvents::Downgrade);
    EXPECT_EQ(Good(T::Bat)->Size(), MonsterSize::Small);
    EXPECT_EQ(Good(T::Bat)->State(), MonsterState::Running) << "a downgrade never kills";
    EXPECT_EQ(cat->Size(), MonsterSize::Small);
    EXPECT_FLOAT_EQ(cat->Model->Health(), settings.GetHealthPoints(MonsterSize::Large) / 2) << "a downgrade keeps health";

    // The highlight pop ends at the body's own scale.
    Seconds(1);
    EXPECT_FLOAT_EQ(ViewOf(*cat).Container().LocalScale().x, 1);
}

TEST_F(MonstersControllerTest, HealsNeverPassTheMonstersTotalHealth) {
    auto& context = Start();
    Join(context, T::Cat, 10);
    auto cat = Good(T::Cat);
    const float total = cat->Model->TotalHealth;
    // One point below the total, so a heal of more than one point would overshoot without the cap.
    cat->Model->SetHealth(total - 1);
    Dispatch(context, CollectablesEvents::Received, CollectableType::HealSphere);
    EXPECT_FLOAT_EQ(cat->Model->Health(), total);
    // From almost nothing, the gate's heal still has to fill the bar to the total.
    cat->Model->SetHealth(1);
    Dispatch(context, GatesEvents::HealGatePassed);
    EXPECT_FLOAT_EQ(cat->Model->Health(), total);
}

TEST_F(MonstersControllerTest, SurvivorsCloseTheGapAndTheFightLineCentresOnThem) {
    auto& context = Start();
    Join(context, T::Cat, 10);
    Join(context, T::Dog, 12);
    Join(context, T::Bat, 14);
    auto& pool = *Monsters(context).GoodControllersPool();
    // Controllers in use keep the order in which they were spawned, so the last one is Bat's, with
    // index 2 as the third to join.
    auto* bat = pool.InUse().back();
    EXPECT_EQ(bat->MonsterIndex(), 2);
    Dispatch(context, MonsterEvents::Dying, Good(T::Cat));
    Dispatch(context, MonsterEvents::Dying, Good(T::Dog));
    // Both monsters ahead of it are gone, so Bat moves up from 2 to 0.
    EXPECT_EQ(bat->MonsterIndex(), 0);
    EXPECT_EQ(model->MonstersCounter, 1);
    // Slot 0 in a line of 1: the line is laid out for the living, and a lone monster stands in its
    // centre at x = 0.
    EXPECT_EQ(bat->GetFightPosition(), settings.GetFightPosition(0, 1, MonsterCategory::Good));
    EXPECT_FLOAT_EQ(bat->GetFightPosition().x, 0);
}

TEST_F(MonstersControllerTest, AnEnemyOfASquadTypeDyingLeavesTheSquadAlone) {
    auto& context = Start();
    Join(context, T::Cat, 10);
    // Cat is on both sides on purpose: the squad's type set and counter must not change when the
    // enemy of that type dies.
    Dispatch(context, MonsterEvents::SpawnBadMonsters, BadMonstersTeamData({std::vector{T::Cat, T::Dog, T::Unknown}},
                                                                          {std::vector{MonsterSize::Small, MonsterSize::Small, MonsterSize::Small}}));
    ASSERT_EQ(model->BadMonsters.size(), 2u) << "an Unknown slot spawns nobody";
    Dispatch(context, MonsterEvents::Dying, model->BadMonsters[0]);
    EXPECT_EQ(model->SquadHashSet.count(T::Cat), 1u);
    EXPECT_EQ(model->MonstersCounter, 1);
}

TEST_F(MonstersControllerTest, ReviveInBattleBringsTheDeadBackLargeAndTopsUpWithPassedMonsters) {
    auto& context = Start();
    Dispatch(context, MonsterEvents::SpawnBadMonsters, BadMonstersTeamData({std::vector{T::Bat, T::Dog, T::Mole}},
                                                                          {std::vector{MonsterSize::Small, MonsterSize::Small, MonsterSize::Small}}));
    SpawnGood(context, T::Cat, 10);
    SpawnGood(context, T::Worm, 12);
    SpawnGood(context, T::Snake, 14);   // passed without collecting
    SpawnGood(context, T::Rabbit, 190); // still ahead of the hero
    Dispatch(context, LevelEvents::Loaded);
    Hit(T::Cat);
    Hit(T::Worm);
    // The hero is past 10, 12 and 14 but short of 190. Snake therefore counts as passed and may
    // fill the squad, while Rabbit stays Idle.
    model->HeroDistance = 150;
    // The battle killed the worm; the cat stands.
    auto worm = Good(T::Worm);
    // Set before Dying goes out, so that this death already reads as one in battle and not on the
    // track.
    worm->Model->State = MonsterState::DeadOnBattle;
    Dispatch(context, MonsterEvents::Dying, worm);
    Good(T::Cat)->Model->State = MonsterState::Battle;
    model->LevelState = LevelState::Battle;
    journal.clear();

    Dispatch(context, LevelEvents::Revive);
    // The survivor comes first, then the revived Worm, then the passed Snake. Cat keeps its Small
    // size, and the two brought in come as Large.
    EXPECT_EQ(SquadTypes(), (std::vector<T>{T::Cat, T::Worm, T::Snake}));
    for (const auto& monster : model->SquadMonsters) {
        EXPECT_EQ(monster->Size(), monster->Type == T::Cat ? MonsterSize::Small : MonsterSize::Large);
        EXPECT_EQ(monster->State(), MonsterState::Battle);
    }
    EXPECT_EQ(Good(T::Rabbit)->State(), MonsterState::Idle);
    EXPECT_FLOAT_EQ(worm->Model->Health(), settings.GetHealthPoints(MonsterSize::Large));
    const auto& arena = model->CurrentBattleArena();
    for (size_t i = 0; i < model->SquadMonsters.size(); ++i) {
        // Slots are offsets from the arena's position in a line of three, so the survivor is
        // checked against the enlarged line as well.
        const qv::Vec3 slot = arena.Position + settings.GetFightPosition(static_cast<int>(i), 3, MonsterCategory::Good);
        EXPECT_NEAR(glm::distance(ViewOf(*model->SquadMonsters[i]).Owner().Position(), slot), 0, 1e-4) << i;
    }
}

TEST_F(MonstersControllerTest, ReviveOnTheTrackBringsBackOnlyTrackDeaths) {
    auto& context = Start();
    Join(context, T::Cat, 10);
    Join(context, T::Dog, 12);
    SpawnGood(context, T::Bat, 14);
    // Cat and Dog are both Small, so one obstacle hit kills both. Bat was not collected and is not
    // touched.
    Dispatch(context, GameEvents::HeroDamaged, HeroDamageSource::Obstacle);
    ASSERT_TRUE(model->SquadMonsters.empty());
    model->LevelState = LevelState::FailedOnTrack;
    Dispatch(context, LevelEvents::Revive);
    // Bat gets no place here: the revive on the track does not top the squad up with monsters that
    // were never collected.
    EXPECT_EQ(SquadTypes(), (std::vector<T>{T::Cat, T::Dog}));
    EXPECT_EQ(Good(T::Cat)->Size(), MonsterSize::Large);
    EXPECT_EQ(Good(T::Cat)->State(), MonsterState::Running);
    EXPECT_EQ(Good(T::Bat)->State(), MonsterState::Idle);
}

TEST_F(MonstersControllerTest, PoolsParkLastFirstReuseByTypeAndFreeWhatTheNextLevelLeaves) {
    auto& context = Start();
    // The slot fixes the size: a is Small, b is Medium and c is Large. The size and health checks
    // below rely on this.
    auto team = [](T a, T b, T c) {
        return BadMonstersTeamData({std::vector{a, b, c}}, {std::vector{MonsterSize::Small, MonsterSize::Medium, MonsterSize::Large}});
    };
    Dispatch(context, MonsterEvents::SpawnBadMonsters, team(T::Bat, T::Cat, T::Dog));
    auto& pool = *Monsters(context).BadControllersPool();
    // Copied out, because Clear empties the pool's list in use and the pointers are compared
    // afterwards.
    std::vector<MonsterBadController*> first(pool.InUse().begin(), pool.InUse().end());
    const std::shared_ptr<MonsterData> bat = first[0]->Data();
    // The shared pointer above keeps the record alive after its controller is gone, while this
    // handle turns false once the view is destroyed. Together they tell the two lifetimes apart.
    const qv::Handle<MonsterView> batView(&ViewOf(*bat));
    Dispatch(context, LevelEvents::Clear);
    EXPECT_TRUE(model->BadMonsters.empty());
    EXPECT_EQ(std::vector<MonsterBadController*>(pool.Idle().begin(), pool.Idle().end()),
              (std::vector<MonsterBadController*>{first[2], first[1], first[0]}));
    EXPECT_FALSE(ViewOf(*first[0]->Data()).Owner().ActiveSelf()) << "a parked monster hides";

    Dispatch(context, MonsterEvents::SpawnBadMonsters, team(T::Cat, T::Cat, T::Mole));
    std::vector<MonsterBadController*> second(pool.InUse().begin(), pool.InUse().end());
    EXPECT_EQ(second[0], first[1]) << "the parked Cat is reused";
    EXPECT_NE(second[1], first[1]) << "a second Cat is built";
    // Three from the first team plus the second Cat and the Mole: 3 + 2 = 5. Bat and Dog are still
    // parked at this point.
    EXPECT_EQ(pool.Children().size(), 5u);
    EXPECT_EQ(healthBars.views.size(), 5u) << "each monster gets its bar once, when its controller is made";
    Dispatch(context, LevelEvents::Loaded);
    EXPECT_EQ(model->BattleBadMonsters.size(), 3u);
    // This Cat was Medium in the first team and is Small now, so a reused monster takes the size
    // of its new slot.
    EXPECT_EQ(second[0]->Data()->Size(), MonsterSize::Small);
    EXPECT_FLOAT_EQ(second[2]->Data()->Model->Health(), settings.GetHealthPoints(MonsterSize::Large));
    EXPECT_EQ(second[2]->Data()->State(), MonsterState::Battle);

    // The parked Bat and Dog are not in the level: freed with their objects, so memory does not keep
    // every kind a long game meets. A record still held elsewhere reads as a monster without a view.
    EXPECT_TRUE(pool.Idle().empty());
    EXPECT_EQ(pool.Children().size(), 3u);
    EXPECT_EQ(bat->View, nullptr);
    // The record loses its view at once, but the object itself is given a tick to be destroyed.
    Ticks(1);
    EXPECT_FALSE(batView);
    EXPECT_TRUE(ViewOf(*second[0]->Data()).Owner().ActiveSelf()) << "the reused Cat stays";
}

}  // namespace
}  // namespace Game::test::monsters
