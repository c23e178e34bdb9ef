/*
 * Drives a HeroController through a live world, tick by tick, and checks what it leaves in the
 * model, on the hero's body, in its own getters and in the journal. SetUp stops at a loaded level,
 * so the hero stands still until Run() sends Started. From there, touches go in through the
 * injected input, obstacles through trigger colliders on the track, and states through events or
 * by writing the model directly. Settings may be changed in the middle of a run, because the
 * controller works on the same instance the fixture owns.
 */
#include "engine/physics/Collider.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/CharactersEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/foundation/events/TouchEvents.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/obstacles/DamageBaseView.h"
#include "tests/game/gameplay/hero/HeroFixture.h"
#include "tests/game/gameplay/hero/TestBody.h"

#include <gtest/gtest.h>

namespace Game::test::hero {
namespace {

// Carries a fail type of its own, so the journal line "Dead Saw" shows that the type came from the
// object that was hit.
class SawView : public DamageBaseView {
public:
    FailType GetFailType() const override { return FailType::Saw; }
};

class HeroControllerTest : public HeroFixture {
protected:
    // The order is fixed: the context starts at the first tick, so the controller can be found,
    // and Loaded dispatched to it, only after Ticks(1). A failed ASSERT here makes GoogleTest skip
    // the test body, so tests use `controller` without checking it.
    void SetUp() override {
        HeroFixture::SetUp();
        MakeContext([](Zelmo::ContextBase& c) { c.BindController<HeroController>(); });
        Ticks(1);
        controller = Find<HeroController>();
        ASSERT_NE(controller, nullptr);
        Dispatch(LevelEvents::Loaded);
    }
    void Run() { Dispatch(LevelEvents::Started); }
    // A single default monster is enough: whether the squad is empty decides if a hit is survived
    // or kills.
    void GiveSquad() { model->SquadMonsters.push_back(std::make_shared<MonsterData>()); }
    /// A saw across the track `z` units ahead, its collider a trigger tagged "Obstacle".
    qv::GameObject& PlaceSaw(float z) {
        qv::GameObject& saw = world.CreateObject("Saw");
        saw.AddComponent<SawView>();
        // The tag and the collider are on the child while the SawView is on its parent, so a hit
        // on the blade has to lead up to the parent for its fail type.
        qv::GameObject& blade = saw.CreateChild("Blade");
        blade.SetTag("Obstacle");
        blade.AddComponent<qv::BoxCollider>(qv::Vec3{8, 2, 0.5f}).SetTrigger(true);
        saw.SetPosition({0, 0, z});
        return saw;
    }
    /// Ticks until the state is reached, at most `limit` ticks; the ticks it took.
    int TicksUntil(HeroState state, int limit = 600) {
        // The state is checked after each tick, so one that already holds still costs a tick and
        // returns 1. The -1 for a timeout is why callers assert a result greater than 0.
        for (int i = 1; i <= limit; ++i) {
            Ticks(1);
            if (model->HeroState == state) return i;
        }
        return -1;
    }
    /// A finger down, applied, then reported as the touch controller does.
    void Touch(qv::Vec2 at) {
        // An injected touch counts only once the input is applied, so the tick has to come between
        // the injection and the event. That tick also moves the world: a running hero takes one
        // step before the swipe begins.
        input.InjectTouchDown(0, at);
        Ticks(1);
        Dispatch(TouchEvents::TouchBegan, qv::Vec3{at.x, at.y, 0});
    }
    // The body's place, as opposed to model->HeroOffsetX, which it trails by a step.
    float BodyX() const { return hero.Owner().Position().x; }

    HeroController* controller = nullptr;
};

TEST_F(HeroControllerTest, RunsAFixedDistanceAStepAndReportsWholeUnitsOncePerStep) {
    Ticks(10);
    EXPECT_EQ(model->HeroDistance, 0.0f) << "idle until the level starts";
    Run();
    // 21 steps of 0.15 make 3.15 units, which passes 1, 2 and 3: three Meter lines.
    Ticks(21);
    EXPECT_NEAR(model->HeroDistance, 3.15f, 1e-4f);
    EXPECT_NEAR(hero.Owner().Position().z, 3.15f, 1e-3f);
    EXPECT_EQ(Count("Meter"), 3);

    journal.clear();
    settings.RunningSpeedZ = 1.3f;
    model->HeroDistance = 9.9f;
    Ticks(1);  // 9.9 -> 11.2: two units, one event
    EXPECT_EQ(Count("Meter"), 1);
    // The multiplier scales the step to 1.3 * 2 = 2.6. Units 12 and 13 are passed at once and add
    // a single line to the one already in the journal.
    model->HeroSpeedMultiplier = 2;
    Ticks(1);  // 11.2 -> 13.8
    EXPECT_NEAR(model->HeroDistance, 13.8f, 1e-4f);
    EXPECT_EQ(Count("Meter"), 2);
}

TEST_F(HeroControllerTest, ASwipeMovesTheTargetBySwipeSpeedPerScreenWidthAndNeverPastTheEdge) {
    Run();
    Touch({540, 900});
    // 270 of 1080 pixels is a quarter of the width, and a quarter of SwipeSpeedX 6 is 1.5 units.
    input.InjectTouchMove(0, {810, 900});  // a quarter of the width
    Ticks(1);
    EXPECT_NEAR(controller->TargetOffset(), 1.5f, 1e-4f);
    Ticks(60);
    EXPECT_NEAR(model->HeroOffsetX, 1.5f, 1e-3f);
    EXPECT_NEAR(BodyX(), 1.5f, 1e-2f);
    EXPECT_GT(model->HeroRotationOffset, -1.0f) << "the lean fades once the hero stops moving sideways";

    // Another quarter of the width would bring the target to 3, past the edge at 2.4. The swings
    // that follow are a full width each, worth 6 units against the 4.8 between the edges, and the
    // offset must still settle exactly on the edge.
    input.InjectTouchMove(0, {1080, 900});
    Ticks(2);
    input.InjectTouchMove(0, {0, 900});
    Ticks(1);
    input.InjectTouchMove(0, {1080, 900});
    Ticks(120);
    EXPECT_FLOAT_EQ(model->HeroOffsetX, settings.MaxMoveOffsetX);
    input.InjectTouchUp(0, {1080, 900});
    Ticks(2);
    EXPECT_FLOAT_EQ(controller->TargetOffset(), model->HeroOffsetX) << "letting go holds the line";
}

TEST_F(HeroControllerTest, SteeringClosesItsShareOfTheGapLimitedBySpeedAndTheBodyFollowsAStepLate) {
    struct Case {
        float lerp, speedX, target, afterOneStep;
    };
    // 0.3 of 2 is 0.6; a lerp above 1 takes the whole gap, capped at 60 u/s = 1 a step.
    for (const Case& c : {Case{0.3f, 60, 2, 0.6f}, Case{5, 60, 2, 1}, Case{1, 600, 2, 2}}) {
        // The cases share one hero, so the restart has to bring the offset back to 0; the ASSERT
        // below confirms it before the step is measured.
        Dispatch(LevelEvents::Restart);
        settings.RunningLerpX = c.lerp;
        settings.RunningSpeedX = c.speedX;
        Run();
        Ticks(1);
        const float before = model->HeroOffsetX;
        ASSERT_EQ(before, 0.0f);
        Touch({540, 900});
        // The swipe formula turned round: a target of 2 units takes 1080 * 2 / 6 = 360 pixels, so
        // the finger goes from 540 to 900.
        input.InjectTouchMove(0, {540 + 1080 * c.target / settings.SwipeSpeedX, 900});
        Ticks(1);  // the swipe moves the target after this tick's step
        Ticks(1);
        EXPECT_NEAR(model->HeroOffsetX, c.afterOneStep, 1e-4f) << "lerp " << c.lerp;
        EXPECT_NEAR(BodyX(), 0.0f, 1e-4f) << "the body still has the offset of the step before";
        Ticks(1);
        EXPECT_NEAR(BodyX(), c.afterOneStep, 1e-4f);
        // The finger is lifted so that the next case can put the same touch id down again.
        input.InjectTouchUp(0, {540, 900});
        Ticks(1);
    }
}

TEST_F(HeroControllerTest, NoSwipeInBattleAndASwipeInProgressEndsWhenTheBattleBegins) {
    Run();
    Touch({540, 900});
    input.InjectTouchMove(0, {700, 900});
    Ticks(3);
    // The state is written straight into the model, with no event, so the controller has to notice
    // it on its next tick. It then drops what was left of the swipe by setting the target to the
    // offset reached so far.
    model->HeroState = HeroState::Battle;
    Ticks(1);
    const float held = model->HeroOffsetX;
    EXPECT_FLOAT_EQ(controller->TargetOffset(), held);
    input.InjectTouchMove(0, {1000, 900});
    Ticks(2);
    EXPECT_FLOAT_EQ(controller->TargetOffset(), held);

    input.InjectTouchUp(0, {1000, 900});
    Ticks(1);
    Touch({100, 900});
    // On the track these 800 pixels would be worth about 4.4 units, so a swipe that got through
    // could not be missed.
    input.InjectTouchMove(0, {900, 900});
    Ticks(2);
    EXPECT_FLOAT_EQ(controller->TargetOffset(), held) << "a touch begun in battle steers nothing";
}

TEST_F(HeroControllerTest, AnObstacleWithASquadPushesTheHeroBackOnceAndItRunsOn) {
    GiveSquad();
    PlaceSaw(3);
    PlaceSaw(3.2f);  // touched in the same step: ignored while in Impact
    Run();
    // `before` keeps the distance from ahead of each step, because after the step that hits the
    // saw the model may no longer show where the contact was. The limit of 10 ends the loop if
    // nothing is hit, and the ASSERT after it then fails.
    float before = 0;
    while (model->HeroState == HeroState::Running && before < 10) {
        before = model->HeroDistance;
        Ticks(1);
    }
    ASSERT_EQ(model->HeroState, HeroState::Impact);
    const float hitAt = before + settings.RunningSpeedZ;  // the step that touched the saw
    EXPECT_EQ(Count("Damaged Obstacle"), 1);
    Ticks(10);
    EXPECT_EQ(model->HeroState, HeroState::Impact);
    EXPECT_LT(model->HeroDistance, hitAt) << "pushed back, not running";
    // ImpactDuration of 0.5 s is 30 ticks and 10 have passed, so 60 leaves ample room.
    ASSERT_GT(TicksUntil(HeroState::Running, 60), 0);
    // The tolerance is one running step of 0.15 plus rounding, since the hero may already have run
    // on in the tick that ends the push-back.
    EXPECT_NEAR(model->HeroDistance, hitAt - settings.ImpactDistance, 0.151f) << "back by ImpactDistance, then one step on";
    EXPECT_EQ(Count("Damaged Obstacle"), 1);
    EXPECT_EQ(Count("Dead Saw"), 0);
}

TEST_F(HeroControllerTest, AnObstacleWithNoSquadKillsTheHeroAfterThePushBackWithItsFailType) {
    PlaceSaw(3);
    Run();
    ASSERT_GT(TicksUntil(HeroState::Impact), 0);
    // The damage is reported at the contact, but the death only when the push-back is over.
    EXPECT_EQ(Count("Dead Saw"), 0);
    ASSERT_GT(TicksUntil(HeroState::Dead, 60), 0);
    EXPECT_EQ(Count("Dead Saw"), 1);
    EXPECT_TRUE(controller->IsInputLocked());
    Ticks(120);
    EXPECT_EQ(Count("Dead Saw"), 1);
    EXPECT_EQ(Count("Damaged Obstacle"), 1);
}

TEST_F(HeroControllerTest, AnObstacleThatReachesADeadOrFightingHeroHurtsNoMore) {
    PlaceSaw(3);
    Run();
    ASSERT_GT(TicksUntil(HeroState::Dead, 120), 0);
    // A dead hero lies where the push-back left it; a swinging obstacle comes round onto it.
    PlaceSaw(hero.Owner().Position().z);
    Ticks(5);
    EXPECT_EQ(model->HeroState, HeroState::Dead);
    EXPECT_EQ(Count("Damaged Obstacle"), 1);
    EXPECT_EQ(Count("Dead Saw"), 1);
    for (HeroState state : {HeroState::ArenaReaching, HeroState::Battle, HeroState::Win}) {
        model->HeroState = state;
        // Each state gets a new saw right on the hero, so there is a fresh contact to ignore.
        PlaceSaw(hero.Owner().Position().z);
        Ticks(3);
        EXPECT_EQ(model->HeroState, state) << qv::EnumName(state);
    }
    EXPECT_EQ(Count("Damaged Obstacle"), 1);
}

TEST_F(HeroControllerTest, ABossLevelHitThatKillsTheCompanionKillsTheHeroOnce) {
    model->LevelType = LevelType::Boss;
    GiveSquad();
    // What the companion's growth does on a boss level: the hit empties its bar, it dies and leaves the squad.
    controller->AddListener(GameEvents::HeroDamaged, Zelmo::Callback<HeroDamageSource>{controller, [this](HeroDamageSource source) {
                                // Runs inside the HeroDamaged dispatch: the squad is there when
                                // the saw is touched and gone when the dispatch returns. The hero
                                // can thus learn of its death both from the empty squad and from
                                // CompanionDying, and must still die only once.
                                if (source != HeroDamageSource::Obstacle || model->SquadMonsters.empty()) return;
                                model->SquadMonsters.clear();
                                Dispatch(MonsterEvents::CompanionDying);
                            }});
    PlaceSaw(3);
    Run();
    ASSERT_GT(TicksUntil(HeroState::Dead, 120), 0);
    Ticks(120);
    EXPECT_EQ(Count("Dead Saw"), 1) << "one fall, one failed level";
    EXPECT_EQ(Count("Damaged Obstacle"), 1);
}

TEST_F(HeroControllerTest, ReviveOnTheTrackStandsThenRampsToFullSpeed) {
    Dispatch(LevelEvents::Revive);
    EXPECT_EQ(model->HeroState, HeroState::Idle) << "only a dead hero revives";

    model->HeroState = HeroState::Dead;
    // LevelState decides where a revived hero goes on: FailedOnTrack leads to Running, Battle back
    // to Battle.
    model->LevelState = LevelState::FailedOnTrack;
    Dispatch(LevelEvents::Revive);
    EXPECT_EQ(model->HeroState, HeroState::Running);
    const float start = model->HeroDistance;
    Ticks(14);  // 0.233 s of the 0.25 s wait
    EXPECT_FLOAT_EQ(model->HeroDistance, start);
    // 45 ticks are 0.75 s; less the 0.25 s wait, that is half of the 1 s ramp, so the multiplier
    // should be near 0.5.
    Ticks(31);  // half way up the ramp
    EXPECT_GT(controller->SpeedMultiplier(), 0.3f);
    EXPECT_LT(controller->SpeedMultiplier(), 0.7f);
    // 80 ticks are 1.33 s, past the 1.25 s of wait and ramp together.
    Ticks(35);
    EXPECT_FLOAT_EQ(controller->SpeedMultiplier(), 1.0f);

    model->HeroState = HeroState::Dead;
    model->LevelState = LevelState::Battle;
    Dispatch(LevelEvents::Revive);
    EXPECT_EQ(model->HeroState, HeroState::Battle);
}

TEST_F(HeroControllerTest, TheArenaWalkTakesAStepAFrameAndTheHeroFightsBeforeItHasTurned) {
    struct Case {
        float fightZ;
        int frames;  // distance / 0.15, rounded up
    };
    for (const Case& c : {Case{-5, 34}, Case{-2, 54}}) {
        Dispatch(LevelEvents::Restart);
        settings.FightPosition = {0, 0, c.fightZ};
        model->ActiveArenasData = {{{0, 0, 50}, qv::EulerToQuat({0, 90, 0})}};
        Run();
        model->HeroDistance = 40;
        Ticks(1);
        const float startZ = hero.Owner().Position().z;
        Dispatch(GameEvents::ArenaReached);
        EXPECT_EQ(model->HeroState, HeroState::ArenaReaching);
        EXPECT_TRUE(controller->IsInputLocked());
        // The fight place is turned with the arena: 90 degrees puts it along x.
        const qv::Vec3 target = qv::Vec3(0, 0, 50) + qv::EulerToQuat({0, 90, 0}) * qv::Vec3(0, 0, c.fightZ);
        // The walk is a straight slanting line, not a run along the road. From z 40.15 to a place
        // 5 units to the side at z 50 it is about 11.05 units, or 74 steps of 0.15.
        const float distance = glm::length(target - qv::Vec3(0, 0, startZ));
        const int frames = TicksUntil(HeroState::Battle, 200);
        EXPECT_NEAR(frames, static_cast<int>(std::ceil(distance / settings.RunningSpeedZ)), 1) << "fight z " << c.fightZ;
        EXPECT_NEAR(glm::length(hero.Owner().Position() - target), 0, 1e-3f);
        EXPECT_GT(std::abs(glm::dot(hero.Owner().Rotation(), qv::EulerToQuat({0, 90, 0}))), 0.0f);
        // 20 ticks are 0.33 s, longer than the RotationTime of 0.25 s that may still be running
        // when the battle begins. The dot product is taken as an absolute value because q and -q
        // are the same rotation.
        Ticks(20);
        EXPECT_NEAR(std::abs(glm::dot(hero.Owner().Rotation(), qv::EulerToQuat({0, 90, 0}))), 1.0f, 1e-4f)
            << "turned to the arena's rotation";
    }
}

TEST_F(HeroControllerTest, ARestartPutsTheHeroBackIdleAtTheStartAtFullSpeed) {
    GiveSquad();
    PlaceSaw(3);
    Run();
    TicksUntil(HeroState::Impact);
    Dispatch(LevelEvents::Restart);
    EXPECT_EQ(model->HeroState, HeroState::Idle);
    EXPECT_EQ(model->HeroDistance, 0.0f);
    EXPECT_EQ(model->HeroOffsetX, 0.0f);
    EXPECT_EQ(controller->SpeedMultiplier(), 1.0f);
    EXPECT_NEAR(glm::length(hero.Owner().Position()), 0, 1e-5f);
    // 40 ticks outlast the 30 of the push-back, so a routine that survived the restart would have
    // changed the state by now.
    Ticks(40);
    EXPECT_EQ(model->HeroState, HeroState::Idle) << "the push-back routine is gone";
}

TEST_F(HeroControllerTest, TheFirstBodyPosesAndALaterOneTakesOverTheCurrentClip) {
    qv::GameObject& first = hero.Owner().CreateChild("Kiko");
    qv::Animator& a = AddTestAnimator(first);
    hero.SetCharacter({}, &a);
    // The view gets its animator before the event, which carries a null object here, so the clip
    // has to start on the view's animator. The cast is needed because a bare nullptr would not
    // match the event's type parameter.
    Dispatch(CharactersEvents::CharacterSet, static_cast<qv::GameObject*>(nullptr));
    EXPECT_EQ(a.CurrentClip(), "Posing");
    Run();
    EXPECT_EQ(a.CurrentClip(), "Running");

    qv::GameObject& second = hero.Owner().CreateChild("Bram");
    qv::Animator& b = AddTestAnimator(second);
    hero.SetCharacter({}, &b);
    Dispatch(CharactersEvents::CharacterSet, static_cast<qv::GameObject*>(nullptr));
    EXPECT_EQ(b.CurrentClip(), "Running");
    // The clip name alone would not show that the controller let go of the first body's animator.
    EXPECT_EQ(controller->CurrentAnimation()->Animator(), &b);
}

}  // namespace
}  // namespace Game::test::hero
