/*
 * Covers a friendly monster's life: waiting at a gate, joining the squad, following the hero,
 * running to its fight slot and being hurt by obstacles. Spawned monsters join through Hit or the
 * level's start, after which ticks move them from the hero's distance and offset in the model.
 * Places on the track are pairs of distance and offset, turned into world positions on the views.
 */
#include "tests/game/gameplay/monsters/MonstersFixture.h"

#include "framework/animation/Easing.h"

namespace Game::test::monsters {
namespace {

class MonsterGoodControllerTest : public MonstersFixture {
protected:
    // Searches the controllers in use and returns the first of the type, so with two monsters of
    // one type the later one cannot be reached here. The pool keeps ownership.
    MonsterGoodController& Controller(Zelmo::ContextBase& context, MonsterType type) {
        for (auto* controller : Monsters(context).GoodControllersPool()->InUse())
            if (controller->Type() == type) return *controller;
        throw std::logic_error("no controller of that type");
    }
};

TEST_F(MonsterGoodControllerTest, MoveTowardsStopsOnTheTargetAndNeverOvershoots) {
    struct Case {
        SplinePosition from, to;
        float step;
        SplinePosition expected;
    };
    // The way from (0, 0) to (3, 4) is 5 long, so a step of 1 covers a fifth of it: (0.6, 0.8).
    // Steps of 5 and 9 both end on the target. The last case has no length at all and must not
    // divide by it.
    for (const Case& c : {Case{{0, 0}, {3, 4}, 1, {0.6f, 0.8f}}, Case{{0, 0}, {3, 4}, 5, {3, 4}},
                          Case{{0, 0}, {3, 4}, 9, {3, 4}}, Case{{1, 1}, {1, 1}, 0, {1, 1}}}) {
        const SplinePosition result = MonsterGoodController::MoveTowards(c.from, c.to, c.step);
        EXPECT_FLOAT_EQ(result.Distance, c.expected.Distance);
        EXPECT_FLOAT_EQ(result.Offset, c.expected.Offset);
    }
}

TEST_F(MonsterGoodControllerTest, ALoneMonsterDriftsToTheCentreSlotAsTheHeroSteersOut) {
    auto& context = Start();
    SpawnGood(context, T::Cat, 10);
    SpawnGood(context, T::Dog, 11);
    model->HeroDistance = 8;
    Hit(T::Cat);
    auto& cat = Controller(context, T::Cat);
    const SplinePosition own = settings.GetSquadPosition(0, 1);
    const SplinePosition centre = settings.GetCenterSquadPosition();
    EXPECT_FLOAT_EQ(cat.GetSquadPosition().Offset, own.Offset) << "the hero in the middle: its own slot";
    model->HeroOffsetX = settings.MaxHeroMoveOffsetX;
    EXPECT_FLOAT_EQ(cat.GetSquadPosition().Offset, centre.Offset);
    model->HeroOffsetX = settings.MaxHeroMoveOffsetX / 2;
    // The drift is eased, not linear: with the hero halfway out, the slot moves by the eased value
    // of 0.5 from its own place towards the centre.
    const float t = Zelmo::Easing::ExpoIn(0.5f);
    EXPECT_FLOAT_EQ(cat.GetSquadPosition().Offset, own.Offset + (centre.Offset - own.Offset) * t);

    Hit(T::Dog);
    model->HeroOffsetX = settings.MaxHeroMoveOffsetX;
    EXPECT_FLOAT_EQ(cat.GetSquadPosition().Offset, settings.GetSquadPosition(0, 2).Offset) << "two: each keeps its slot";
}

TEST_F(MonsterGoodControllerTest, ASecondMonsterOfASquadTypeIsTurnedAwayWithoutTakingASlot) {
    auto& context = Start();
    SpawnGood(context, T::Cat, 10);
    SpawnGood(context, T::Cat, 12);
    SpawnGood(context, T::Dog, 14);
    Hit(T::Cat);  // both cats
    EXPECT_EQ(journal, (Journal{"AddToSquad Cat", "Activated", "Collected"}));
    EXPECT_EQ(model->MonstersCounter, 1);
    // The index must not advance for the cat that was turned away, or Dog would get slot 2 and
    // leave a gap in the squad.
    EXPECT_EQ(model->MonsterMaxIndex, 1);
    EXPECT_EQ(model->GoodMonsters[1]->State(), MonsterState::Idle) << "the second cat stays at its gate";
    Hit(T::Dog);
    EXPECT_EQ(SquadTypes(), (std::vector<T>{T::Cat, T::Dog}));
    EXPECT_EQ(Controller(context, T::Dog).MonsterIndex(), 1) << "the next joiner takes the next slot";
    EXPECT_EQ(model->MonstersCounter, 2);
    EXPECT_EQ(model->MonsterMaxIndex, 2);
}

TEST_F(MonsterGoodControllerTest, TheSquadFollowsTheHeroIntoItsSlotsAndStaysOnTheDeck) {
    auto& context = Start();
    SpawnGood(context, T::Cat, 10);
    SpawnGood(context, T::Dog, 11);
    SpawnGood(context, T::Bat, 12);
    for (T type : {T::Cat, T::Dog, T::Bat}) Hit(type);
    auto& dog = Controller(context, T::Dog);
    EXPECT_GT(dog.SpeedMultiplier(), 1) << "a newcomer catches up";
    // Four seconds at 0.15 a tick take the hero 36 units on, enough for the newcomers to catch up
    // and return to a multiplier of 1.
    for (int tick = 0; tick < 240; ++tick) {
        model->HeroDistance += 0.15f;
        model->HeroOffsetX = 10;  // far beyond the deck: the squad stops at its bound
        world.Tick();
    }
    const SplinePosition slot = settings.GetSquadPosition(1, 3);
    EXPECT_NEAR(dog.LocalPosition().Distance, slot.Distance, 1e-4);
    EXPECT_FLOAT_EQ(dog.SpeedMultiplier(), 1);
    EXPECT_FLOAT_EQ(dog.Position().Offset, settings.MaxMoveOffsetX);
    EXPECT_NEAR(ViewOf(*Good(T::Dog)).Owner().Position().z, dog.Position().Distance, 1e-4);
    // The hero advances 0.15 per tick, so a position taken one step earlier may lag by that much;
    // 0.16 just covers it.
    EXPECT_NEAR(dog.Position().Distance, model->HeroDistance + slot.Distance, 0.16) << "within one physics step";
}

TEST_F(MonsterGoodControllerTest, TheArenaRunEndsOnTheFightSlotAndTheFightStartsAfterTheTurn) {
    auto& context = Start();
    // The arena is turned by 90 degrees, so a slot computed without its rotation would lie
    // elsewhere and the run below would never reach it.
    model->ActiveArenasData = {ArenaTransformData{{0, 0, 30}, qv::EulerToQuat({0, 90, 0})}};
    SpawnGood(context, T::Cat, 10);
    SpawnGood(context, T::Dog, 11);
    Hit(T::Cat);
    Hit(T::Dog);
    Dispatch(context, GameEvents::ArenaReached);
    auto cat = Good(T::Cat);
    EXPECT_EQ(cat->State(), MonsterState::ArenaReaching);
    EXPECT_TRUE(model->IsArenaReaching());
    const auto& arena = model->CurrentBattleArena();
    const qv::Vec3 slot = arena.Position + arena.Rotation * settings.GetFightPosition(0, 2, MonsterCategory::Good);
    auto& body = ViewOf(*cat).Owner();
    int ticks = 0;
    // Waits for a distance of exactly 0, which needs the final step to be set to the target. The
    // limit of 600 ticks ends the loop if that never happens.
    while (glm::distance(body.Position(), slot) > 0 && ticks < 600) {
        world.Tick();
        ++ticks;
    }
    EXPECT_EQ(body.Position(), slot) << "the last step lands exactly on the slot";
    EXPECT_EQ(cat->State(), MonsterState::ArenaReaching) << "still turning";
    Seconds(settings.RotationTime + 0.1);
    EXPECT_EQ(cat->State(), MonsterState::Battle);
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_GT(std::fabs(glm::dot(body.Rotation(), arena.Rotation)), 0.9999f);
    EXPECT_FALSE(model->IsArenaReaching());
}

TEST_F(MonsterGoodControllerTest, ACompanionFacesDownTheTrackAndJoinsWithoutAnEgg) {
    auto& context = Start();
    // Set before spawning, because the facing is chosen then: yaw 0 looks down the track, 180
    // looks back at the hero.
    model->LevelType = LevelType::Bonus;
    SpawnGood(context, T::Cat, 4);
    EXPECT_NEAR(ViewOf(*Good(T::Cat)).Owner().EulerAngles().y, 0, 1e-3);
    Dispatch(context, LevelEvents::Started);
    EXPECT_EQ(SquadTypes(), (std::vector<T>{T::Cat}));
    // It joins without a catch-up boost, unlike monsters hit at a gate, whose multiplier starts
    // above 1.
    EXPECT_FLOAT_EQ(Controller(context, T::Cat).SpeedMultiplier(), 1);

    model->LevelType = LevelType::Regular;
    SpawnGood(context, T::Dog, 20);
    EXPECT_NEAR(ViewOf(*Good(T::Dog)).Owner().EulerAngles().y, 180, 1e-3) << "a gate's monster faces the hero";
}

TEST_F(MonsterGoodControllerTest, ARunningMonsterTouchingAnObstacleIsDamaged) {
    auto& context = Start();
    SpawnGood(context, T::Cat, 10, 1, MonsterSize::Medium);
    auto& saw = world.CreateObject("Saw");
    saw.SetTag("Obstacle");
    auto& blade = saw.AddComponent<qv::BoxCollider>(qv::Vec3{1, 1, 1});
    // Raises the trigger directly instead of moving bodies together, so the outcome depends on the
    // collider's tag and the monster's state alone.
    ViewOf(*Good(T::Cat)).Triggered.Invoke(&blade);
    EXPECT_TRUE(journal.empty()) << "a monster at its gate is not harmed";
    Hit(T::Cat);
    journal.clear();
    ViewOf(*Good(T::Cat)).Triggered.Invoke(&blade);
    EXPECT_EQ(journal, (Journal{"Damaged Cat"}));
    // Damage takes one size away: Medium becomes Small and the monster stays.
    EXPECT_EQ(Good(T::Cat)->Size(), MonsterSize::Small);
}

}  // namespace
}  // namespace Game::test::monsters
