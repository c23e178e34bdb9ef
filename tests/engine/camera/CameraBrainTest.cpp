/*
 * Checks how a brain moves the real camera between virtual cameras, and how impulses shake a
 * listener. The tests set up objects, tick the world and then read the pose or offset that the
 * tick produced. Expected values are counted in ticks of 1/60 s, so a blend or impulse of 0.5 s
 * spans 30 of them.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraImpulse.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Member order matters: the camera is created inside the world and the brain is given both, so the
// world has to be built first and destroyed last.
struct CameraTest : ::testing::Test {
    World world;
    Camera& camera = world.CreateObject("Camera").AddComponent<Camera>();
    CameraBrain brain{world, camera};

    VirtualCamera& Virtual(const char* name, Vec3 at, int priority) {
        auto& o = world.CreateObject(name);
        o.SetPosition(at);
        auto& v = o.AddComponent<VirtualCamera>();
        v.priority = priority;
        return v;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
};

}  // namespace

TEST_F(CameraTest, HighestPriorityWinsAndAChangeBlendsWithAnEase) {
    Virtual("run", {0, 5, -8}, 10);
    auto& battle = Virtual("battle", {10, 5, -8}, 5);
    battle.fovDegrees = 70;
    brain.blendSeconds = 0.5f;
    world.Tick();
    ExpectNear(camera.Owner().Position(), {0, 5, -8});  // the first pick is a cut
    EXPECT_EQ(brain.ActiveCamera()->Owner().Name(), "run");

    // Going from 5 to 20 lifts battle above run's 10, and the 6 + 9 + 15 ticks that follow add up
    // to the whole 30-tick blend.
    battle.priority = 20;
    Ticks(6);  // a fifth of the way in time, less in distance: ease in
    EXPECT_GT(camera.Owner().Position().x, 0.5f);
    // At constant speed the camera would already be at x = 10 * 6/30 = 2, so staying below 2
    // proves the slow start.
    EXPECT_LT(camera.Owner().Position().x, 2.0f);
    Ticks(9);  // half-way
    ExpectNear(camera.Owner().Position(), {5, 5, -8});
    EXPECT_NEAR(camera.fovDegrees, 60, 1e-3f);
    Ticks(15);
    ExpectNear(camera.Owner().Position(), {10, 5, -8});
    EXPECT_FALSE(brain.IsBlending());

    // The winner going away hands back to the next, again with a blend.
    battle.SetEnabled(false);
    world.Tick();
    EXPECT_TRUE(brain.IsBlending());
    EXPECT_EQ(brain.ActiveCamera()->Owner().Name(), "run");
}

TEST_F(CameraTest, FollowLagsWithDampingAndLookAtFramesTheTarget) {
    auto& hero = world.CreateObject("Hero");
    auto& cam = Virtual("run", {0, 0, 0}, 1);
    cam.follow = &hero;
    cam.followOffset = {0, 5, -8};
    cam.lookAt = &hero;
    cam.positionDamping = 0.2f;
    cam.rotationDamping = 0;
    world.Tick();
    ExpectNear(camera.Owner().Position(), {0, 5, -8});  // snaps on its first update

    hero.SetPosition({0, 0, 10});
    world.Tick();
    // The hero jumped 10 along z, which moves the camera's goal from z = -8 to 10 - 8 = 2; one
    // tick may cover only a small part of that.
    float z = camera.Owner().Position().z;
    EXPECT_GT(z, -8.0f);
    EXPECT_LT(z, -6.0f);  // lags behind
    // 120 ticks are 2 s, ten times the damping of 0.2, which is enough to settle within 0.01 of
    // the goal.
    Ticks(120);
    ExpectNear(camera.Owner().Position(), {0, 5, 2}, 0.01f);
    Vec3 toHero = glm::normalize(hero.Position() - camera.Owner().Position());
    ExpectNear(camera.Owner().Forward(), toHero, 1e-3f);
}

TEST(CameraImpulse, ShakeIsDeterministicDecaysAndFadesWithDistance) {
    auto run = [](float listenerDistance) {
        World world;
        auto& cam = world.CreateObject("Camera");
        cam.SetPosition({listenerDistance, 0, 0});
        auto& listener = cam.AddComponent<CameraImpulseListener>();
        auto& source = world.CreateObject("Boss").AddComponent<CameraImpulseSource>();
        source.strength = 0.5f;
        source.duration = 0.5f;
        source.radius = 10;
        source.Generate();
        std::vector<Vec3> offsets;
        // 40 ticks outlast the impulse's 30, so the last offsets are taken after it has ended.
        for (int i = 0; i < 40; ++i) {
            world.Tick();
            offsets.push_back(listener.Offset());
        }
        EXPECT_EQ(LiveImpulseCount(world), 0u);
        return offsets;
    };
    auto near = run(0);
    EXPECT_EQ(near, run(0));  // the same impulses at the same times shake the same
    float early = 0, late = 0;
    for (int i = 0; i < 5; ++i) early = std::max(early, glm::length(near[static_cast<size_t>(i)]));
    for (int i = 20; i < 29; ++i) late = std::max(late, glm::length(near[static_cast<size_t>(i)]));
    // Without a lower bound, a shake that stayed at zero would pass the comparisons of equal runs.
    EXPECT_GT(early, 0.1f);
    // Each axis can reach the strength of 0.5, so the longest offset is 0.5 * sqrt(3), about
    // 0.866.
    EXPECT_LT(early, 0.5f * std::sqrt(3.0f) + 1e-3f);
    EXPECT_LT(late, early * 0.5f);
    EXPECT_EQ(near.back(), Vec3(0));  // over after its duration
    for (Vec3 v : run(25)) EXPECT_EQ(v, Vec3(0));  // beyond twice the radius
}
