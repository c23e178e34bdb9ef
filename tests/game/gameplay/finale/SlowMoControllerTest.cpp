/*
 * Checks how the SlowMoController bends the world's clock after the last wall breaks: the scale
 * fades down, holds and fades back, and the physics step follows it only if the preset says so.
 * The tests measure in real time, because the scaled time is the thing being changed.
 */
#include "game/gameplay/finale/SlowMoController.h"
#include "tests/game/gameplay/finale/FinaleFixture.h"

#include <gtest/gtest.h>

namespace Game::test::finale {
namespace {

struct SlowMoTest : FinaleFixture {
    void SetUp() override {
        FinaleFixture::SetUp();
        // In real seconds the run is 0 to 0.2 fading in, 0.2 to 1.2 holding, 1.2 to 1.7 fading
        // out.
        settings.WallPreset = {.IsPhysicsScaled = true, .Delay = 0, .TimeScale = 0.25f, .FadeInTime = 0.2f, .FadeOutTime = 0.5f, .IdleTime = 1};
        Start([this](auto& c) {
            c.BindInstance(settings);
            c.template BindController<SlowMoController>();
        });
        Dispatch(LevelEvents::Loaded);  // a load sets the normal pace: one physics step a tick
    }
    /// Ticks until `seconds` of real time have passed.
    void RunReal(double seconds) {
        // The small allowance in the loop keeps rounding in the summed time from adding a tick.
        const double end = world.GetClock().UnscaledTimeSeconds() + seconds;
        while (world.GetClock().UnscaledTimeSeconds() < end - 1e-9) world.Tick();
    }
    float Scale() { return world.GetClock().Scale(); }
    float Step() { return world.GetClock().FixedDelta(); }

    SlowMoSettings settings;
};

TEST_F(SlowMoTest, TheLastWallHoldsAQuarterSpeedForOneRealSecond) {
    Dispatch(GameEvents::LastWallBroken);
    RunReal(0.25);
    EXPECT_FLOAT_EQ(Scale(), 0.25f);
    EXPECT_FLOAT_EQ(Step(), 0.25f / 60) << "physics keeps its pace in real time";
    // The checks fall at 1.15 s (held), 1.45 s (midway in the fade-out) and 1.75 s (over).
    RunReal(0.9);
    EXPECT_FLOAT_EQ(Scale(), 0.25f);
    RunReal(0.3);
    EXPECT_GT(Scale(), 0.25f);
    EXPECT_LT(Scale(), 1.0f);
    RunReal(0.3);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(Step(), 1.0f / 60);
}

TEST_F(SlowMoTest, UnscaledPhysicsKeepsItsStepAndARestartEndsTheSlowMotion) {
    // Changed after the controller was bound, so the preset has to be read when the wall breaks.
    settings.WallPreset.IsPhysicsScaled = false;
    Dispatch(GameEvents::LastWallBroken);
    RunReal(0.5);
    EXPECT_FLOAT_EQ(Scale(), 0.25f);
    EXPECT_FLOAT_EQ(Step(), 1.0f / 60);
    Dispatch(LevelEvents::Restart);
    EXPECT_FLOAT_EQ(Scale(), 1);
    // Longer than the whole 1.7 s run.
    RunReal(2);
    EXPECT_FLOAT_EQ(Scale(), 1) << "the stopped run writes nothing more";
}

}  // namespace
}  // namespace Game::test::finale
