/*
 * Drives BossController through a whole finale on a boss view built from real settings: standing
 * at the arena, the kick, the flight past the multiplier walls, the ragdoll fall and the restart.
 * Kick sets the multiplier the squad earns and sends FinalKick; the tests then play the walls'
 * part by dispatching MultiplierReached themselves and let game time run through the falling delay
 * and duration. Results are read from the controller's state, the view, the model's BossPosition
 * and the recorded order of events. One test needs no world and checks only how BossSettings picks
 * a transition's fade.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Ragdoll.h"
#include "game/gameplay/effects/ColorText.h"
#include "game/gameplay/finale/BossController.h"
#include "game/gameplay/finale/BossLayout.h"
#include "tests/game/gameplay/finale/FinaleFixture.h"

#include <gmock/gmock.h>

namespace Game::test::finale {
namespace {

using ::testing::ElementsAre;

struct BossTest : FinaleFixture {
    void SetUp() override {
        FinaleFixture::SetUp();
        view = &BuildBossView(world.ActiveScene(), nullptr, settings, models);
        Start([this](auto& c) {
            c.BindInstance(*view);
            c.BindInstance(settings);
            c.template BindController<BossController>();
        });
        boss = &Find<BossController>();
        Dispatch(LevelEvents::Loaded);
    }
    // The target is set before FinalKick goes out, and the 0.2 s leaves the boss in mid-flight, so
    // callers can report walls at once.
    void Kick(float target) {
        SetTarget(target);
        Dispatch(GameEvents::FinalKick);
        Run(0.2);
    }

    BossSettings settings;
    qv::ModelCache models;
    BossView* view = nullptr;
    BossController* boss = nullptr;
};

TEST_F(BossTest, StandsAtTheLastArenaFacingTheSquad) {
    EXPECT_TRUE(view->Owner().ActiveSelf());
    const qv::Vec3 expected = arena.Position + arena.Rotation * settings.FightPosition.Value();
    EXPECT_NEAR(glm::distance(view->Position(), expected), 0, 1e-4f);
    // The arena is turned by 90 degrees, so 270 is half a turn from it: the boss looks back
    // against the arena's forward.
    EXPECT_NEAR(view->Owner().EulerAngles().y, 270, 1e-3f);
    EXPECT_EQ(model->BossPosition, view->Position());
    EXPECT_EQ(view->AnimationPlayer()->CurrentClip(), "Idle");
}

TEST_F(BossTest, FliesThroughLowerWallsAndFallsOnceAtTheTarget) {
    Kick(2.0f);
    const qv::Vec3 before = view->Position();
    EXPECT_EQ(boss->CurrentState(), BossController::State::Flying);
    EXPECT_GT(glm::dot(before - (arena.Position + arena.Rotation * settings.FightPosition.Value()), arena.Rotation * qv::kForward), 0)
        << "it flies along the arena's forward";
    EXPECT_EQ(model->BossPosition, before);

    Dispatch(GameEvents::MultiplierReached, 1.5f);
    EXPECT_FALSE(boss->IsFalling());
    Dispatch(GameEvents::MultiplierReached, 1.99995f);  // the target, within the tolerance
    EXPECT_TRUE(boss->IsFalling());
    Dispatch(GameEvents::MultiplierReached, 2.5f);  // a wall reached during the fall changes nothing
    // The fall has two stages: after FallingDelay the ragdoll takes over, and BossBeaten follows
    // only once FallingDuration has passed too.
    Run(settings.FallingDelay + 0.05);
    EXPECT_EQ(boss->CurrentState(), BossController::State::Dead);
    EXPECT_TRUE(view->IsRagdollEnabled());
    Run(settings.FallingDuration + 0.1);
    // The log keeps one decimal, so 1.99995 shows as 2.0. LastWallBroken follows that wall at
    // once, while BossFalling waits out the delay and so lands after the 2.5 wall.
    EXPECT_THAT(events, ElementsAre("FinalKick", "MultiplierReached 1.5", "MultiplierReached 2.0", "LastWallBroken", "MultiplierReached 2.5",
                                    "BossFalling", "BossBeaten"));
}

TEST_F(BossTest, TheFarthestWallEndsTheFlightWhateverTheTarget) {
    Kick(3.0f);
    // Three walls from 1.0 in steps of 0.5 end at 2.0, so a boss waiting for 3.0 would never meet
    // its target.
    upgrades.TotalMultipliers = 3;  // a row whose farthest wall is below the target
    Dispatch(GameEvents::MultiplierReached, multipliers->GetMaxMultiplier());
    EXPECT_TRUE(boss->IsFalling());
    Run(settings.FallingDelay + settings.FallingDuration + 0.2);
    EXPECT_EQ(Count("BossBeaten"), 1u);
}

TEST_F(BossTest, TheRagdollsRestPoseIsCachedOnceAndTheChestBodyExistsOnlyInTheFall) {
    const auto* animator = view->AnimationPlayer();
    ASSERT_EQ(view->RagdollPositions().size(), view->RagdollRotations().size());
    ASSERT_GE(view->RagdollPositions().size(), 2u);
    EXPECT_GT(glm::length(view->RagdollPositions()[0] - view->RagdollPositions()[1]), 0.05f) << "each bone its own place";
    EXPECT_EQ(view->ChestBody(), nullptr);
    // With no chest body the position comes from the animated joint; column 3 of its world matrix
    // is the translation.
    EXPECT_NEAR(glm::distance(view->ChestPosition(), qv::Vec3(animator->JointWorldMatrix("Chest")[3])), 0, 1e-4f);

    Kick(2.0f);
    Dispatch(GameEvents::MultiplierReached, 2.0f);
    Run(settings.FallingDelay + 0.1);
    ASSERT_NE(view->ChestBody(), nullptr);
    // During the fall the same call answers from the physics body instead.
    EXPECT_EQ(view->ChestPosition(), view->ChestBody()->Owner().Position());
    Dispatch(LevelEvents::Restart);
    EXPECT_EQ(view->ChestBody(), nullptr);
}

TEST(BossSettingsTest, TransitionsOverrideTheAnimationsFadeExactPairFirst) {
    BossSettings settings;
    // The last field makes an entry work both ways, which is why Flying to Idle takes 0.4 below
    // and not the 0.3 of Flying to ANY.
    settings.Transitions = {{AnimationTrigger::Idle, AnimationTrigger::Flying, 0.4f, true},
                            {AnimationTrigger::Flying, AnimationTrigger::ANY, 0.3f, false},
                            {AnimationTrigger::ANY, AnimationTrigger::WallSmash, 0.02f, false}};
    struct Case {
        const char* from;
        const char* to;
        std::optional<float> fade;
    };
    // Flying to WallSmash fits both wildcard entries and takes 0.3, the one that names where it
    // starts. A pair that no entry covers, or a name that is no trigger, gives nullopt rather than
    // a default fade.
    for (const Case& c : {Case{"Idle", "Flying", 0.4f}, Case{"Flying", "Idle", 0.4f}, Case{"Flying", "WallSmash", 0.3f},
                          Case{"Winning", "WallSmash", 0.02f}, Case{"Idle", "Winning", std::nullopt}, Case{"Unknown", "Idle", std::nullopt}})
        EXPECT_EQ(settings.TransitionFade(c.from, c.to), c.fade) << c.from << " to " << c.to;
}

TEST_F(BossTest, TheFallIsSlowAtTheLastWallAndFastElsewhere) {
    std::vector<float> speeds;
    // In a row that ends at 3.0, the target 2.0 is an inner wall and gets the high impulse, while
    // 3.0 is the last wall and gets the low one.
    for (float target : {2.0f, 3.0f}) {
        Dispatch(LevelEvents::Restart);
        EXPECT_FALSE(view->IsRagdollEnabled());
        Kick(target);
        Dispatch(GameEvents::MultiplierReached, target);
        // The speed is sampled 0.04 s after the delay, while gravity and contacts have had little
        // time to change what the impulse gave.
        Run(settings.FallingDelay + 0.04);
        auto* chest = view->Owner().GetComponentInChildren<qv::Ragdoll>()->BoneObject("Chest");
        ASSERT_NE(chest, nullptr);
        speeds.push_back(glm::length(chest->GetComponent<qv::Rigidbody>()->Velocity()));
    }
    // The joints share the kick with the limbs at once, so compare the two falls rather than the raw speeds.
    EXPECT_NEAR(speeds[0] / speeds[1], settings.HighFallingImpulse / settings.LowFallingImpulse, 0.3f);
    Run(settings.FallingDuration);
    // Projects the gap between the followed point and the view's own position on the arena's
    // forward, so a sideways or downward slide does not count.
    const float along = glm::dot(model->BossPosition - view->Position(), arena.Rotation * qv::kForward);
    EXPECT_GT(along, 1) << "the followed point travels with the falling body";
}

TEST_F(BossTest, ARestartMidFallStandsTheBossUpAgain) {
    Kick(2.0f);
    Dispatch(GameEvents::MultiplierReached, 2.0f);
    Run(settings.FallingDelay + 0.1);
    Dispatch(LevelEvents::Restart);
    EXPECT_EQ(boss->CurrentState(), BossController::State::Idle);
    EXPECT_FALSE(view->IsRagdollEnabled());
    EXPECT_TRUE(view->AnimationPlayer()->Enabled());
    // Runs past the time the fall would have ended, so a timer left alive by the restart would
    // show up in the count.
    Run(settings.FallingDuration + 0.5);
    EXPECT_EQ(Count("BossBeaten"), 0u) << "the stopped fall reports nothing";
}

TEST_F(BossTest, WearsTheGymLookOnlyOnGymLevels) {
    model->LevelType = LevelType::Gym;
    // SetUp has already loaded a level of the default type; the look is chosen on Loaded, so it is
    // sent again after the type changes.
    Dispatch(LevelEvents::Loaded);
    EXPECT_EQ(view->Materials(), std::vector<qv::Vec4>{ParseColor(settings.GymMaterials[0].Tint)});
    Dispatch(LevelEvents::Clear);
    // LevelType is still Gym here: the clear itself brings back the default look.
    EXPECT_EQ(view->Materials(), std::vector<qv::Vec4>{ParseColor(settings.DefaultMaterials[0].Tint)});
}

}  // namespace
}  // namespace Game::test::finale
