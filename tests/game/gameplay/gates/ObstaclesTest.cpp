/*
 * Pins down how obstacles turn a phase, the hero's distance taken as a fraction of a repeating
 * step, into a pose, and how damage sources report their fail type. Most tests call the views
 * directly, setting the flags first and the phase second. The controller test runs the whole path:
 * the hero's distance comes from the model, the step from the settings, and the views from a
 * shared list. That list may grow or be emptied between loads, and a tick must cope with both.
 */
#include "game/gameplay/obstacles/ObstaclesController.h"
#include "game/gameplay/obstacles/ObstaclesLayout.h"
#include "tests/game/gameplay/gates/GatesFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Game::test::gates {
namespace {

/// An angle read back in [0, 360) as the signed angle nearest 0.
float Signed(float degrees) {
    // fmod keeps the sign of its input, so both corrections are needed: 270 becomes -90 and -190
    // becomes 170. The result lies in (-180, 180], with -180 itself turned into 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

class ObstaclesTest : public GatesFixture {
protected:
    qv::Scene& scene = world.ActiveScene();
};

TEST_F(ObstaclesTest, PosesFollowThePhaseForEachKindAndFlag) {
    auto& axe = BuildObstacleAxeTemplate(scene, nullptr);
    auto& rotator = BuildObstacleRotatorTemplate(scene, nullptr);
    auto& twin = BuildObstacleRotatorDoubleTemplate(scene, nullptr);
    auto& rail = BuildObstacleRailColumnTemplate(scene, nullptr);
    struct Case {
        ObstacleView* view;
        bool inverted, flipped;
        float phase, expected;
        char axis;
    };
    // For 'y' and 'z' the expected value is an angle in degrees, for 'x' a local position. The axe
    // swings from 90 through 0 to -90 over half a step, and `flipped` negates its start. The rail
    // column travels from -2.5 to 2.5, and `inverted` swaps its ends. The twin rotator starts at
    // 90 with or without `flipped`.
    const Case cases[] = {
        {&axe, false, false, 0, 90, 'z'},       {&axe, false, false, 0.25f, 0, 'z'}, {&axe, false, false, 0.5f, -90, 'z'},
        {&axe, false, false, -0.25f, 0, 'z'},   {&axe, false, true, 0, -90, 'z'},
        {&rotator, false, false, -0.25f, -90, 'y'}, {&rotator, false, true, -0.25f, 270 - 360, 'y'},
        {&twin, false, false, 0, 90, 'y'},      {&twin, false, true, 0, 90, 'y'},
        {&rail, false, false, 0, -2.5f, 'x'},   {&rail, false, false, 0.5f, 2.5f, 'x'},
        {&rail, true, false, 0, 2.5f, 'x'},     {&rail, true, false, 0.5f, -2.5f, 'x'},
    };
    for (const Case& c : cases) {
        // Rows share the same views, so the flags are set again each time; otherwise one row's
        // flags would leak into the next.
        c.view->Initialize(c.inverted, c.flipped);
        c.view->UpdatePosition(c.phase);
        const qv::GameObject& part = c.view->MovingPart();
        const float got = c.axis == 'x' ? part.LocalPosition().x
                                        : Signed(c.axis == 'y' ? part.LocalEulerAngles().y : part.LocalEulerAngles().z);
        EXPECT_NEAR(got, c.expected, 1e-3f) << part.Name() << " phase " << c.phase << " inverted " << c.inverted << " flipped "
                                            << c.flipped;
    }
}

TEST_F(ObstaclesTest, TheHammerShiftsItsCurveAndRestsAtTheEndOfItsRange) {
    auto& hammer = BuildObstacleHammerTemplate(scene, nullptr);
    hammer.Initialize(false, false);
    EXPECT_NEAR(hammer.CurveTime(-0.3f), 0.4f, 1e-5f);
    hammer.Initialize(true, true);
    EXPECT_NEAR(hammer.CurveTime(0.2f), 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(hammer.Owner().LocalScale().x, -1);  // flipped mirrors the whole hammer
}

TEST_F(ObstaclesTest, EveryDamageSourceNamesItsFail) {
    EXPECT_EQ(BuildSpikesLargeTemplate(scene, nullptr).GetFailType(), FailType::SpikesLarge);
    EXPECT_EQ(BuildObstacleSawTemplate(scene, nullptr).GetFailType(), FailType::Saw);
    // The hero finds the source from the volume it touched.
    auto& column = BuildObstacleColumnTemplate(scene, nullptr);
    // Starts at the collider and climbs to the view, the direction a hit takes. A volume placed
    // outside the view's subtree would find no fail type.
    auto volumes = column.Owner().GetComponentsInChildren<qv::Collider>(true);
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes[0]->Owner().Tag(), "Obstacle");
    ASSERT_NE(volumes[0]->Owner().GetComponentInParent<DamageBaseView>(), nullptr);
    EXPECT_EQ(volumes[0]->Owner().GetComponentInParent<DamageBaseView>()->GetFailType(), FailType::Column);
}

TEST_F(ObstaclesTest, PhaseRepeatsEveryStepAndIsNegativeAtOrBehindTheHero) {
    struct Case {
        float ahead, expected;
    };
    // The remainder keeps the sign of the distance: 12.5 ahead with a step of 10 leaves 2.5 and
    // gives 0.25, while -2.5 gives -0.25. A whole step, 10, wraps to 0.
    for (Case c : {Case{10, 0}, {5, 0.5f}, {-5, -0.5f}, {2.5f, 0.25f}, {12.5f, 0.25f}, {0, 0}, {-2.5f, -0.25f}})
        EXPECT_NEAR(ObstaclesController::Phase(c.ahead, 10), c.expected, 1e-5f) << c.ahead;
}

TEST_F(ObstaclesTest, TheControllerPosesObstaclesByTheHerosDistance) {
    Zelmo::ViewList<ObstacleView> obstacles;
    ObstaclesSettings settings;
    // Each kind has its own step. The axe at z 20 uses 8, so a hero at 18 gives 2 / 8 = 0.25 and
    // an upright axe, and a hero at 24 gives -4 / 8 = -0.5 and -90 degrees.
    settings._data = {{ObstacleType::Axe, 8}, {ObstacleType::Rotator, 4}};
    auto& axe = BuildObstacleAxeTemplate(scene, nullptr);
    axe.Owner().SetPosition({0, 0, 20});
    axe.Initialize(false, false);
    obstacles.push_back(&axe);
    Start([&](Zelmo::ContextBase& c) {
        c.BindInstance(obstacles);
        c.BindInstance(settings);
        c.BindController<ObstaclesController>();
    });
    model->HeroDistance = 18;  // 2 units before the axe: a quarter of its step
    Dispatch(LevelEvents::Loaded);
    // Checked without a tick in between, so handling Loaded must itself pose the obstacles.
    EXPECT_NEAR(Signed(axe.MovingPart().LocalEulerAngles().z), 0, 1e-3f);
    model->HeroDistance = 24;  // 4 units past it: half a step behind
    Ticks(1);
    EXPECT_NEAR(Signed(axe.MovingPart().LocalEulerAngles().z), -90, 1e-3f);

    auto& rotator = BuildObstacleRotatorTemplate(scene, nullptr);
    obstacles.push_back(&rotator);  // joined after the load: not posed until the next one
    Ticks(1);
    Dispatch(LevelEvents::Loaded);
    EXPECT_NO_THROW(Ticks(1));
    obstacles.clear();  // the level is cleared; the old distances index nothing
    EXPECT_NO_THROW(Ticks(1));
}

}  // namespace
}  // namespace Game::test::gates
