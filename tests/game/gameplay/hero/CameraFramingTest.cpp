// The framings must keep the action on a portrait phone screen: each point that matters projects inside
// the screen with a margin, where a player looks for it.
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/gameplay/cameras/CameraViewLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::test::hero {
namespace {

using C = GameCameraType;

struct Spot {
    const char* what;
    qv::Vec3 at;  // in the pointer's frame
    /// Screen share (0 to 1, from the bottom left) the point must lie in.
    qv::Vec2 min, max;
};

class CameraFramingTest : public ::testing::Test {
protected:
    /// Frames `type` on a pointer at `pointerAt`, lets the rig settle, and checks every spot.
    void Expect(C type, qv::Vec3 pointerAt, std::vector<Spot> spots, qv::IVec2 screen = {1080, 1920}) {
        cameras.Pointer()->SetPosition(pointerAt);
        cameras.ChangeCamera(type);
        for (int i = 0; i < 180; ++i) world.Tick();
        const qv::Camera& camera = *cameras.Camera();
        for (const Spot& s : spots) {
            const qv::Vec3 p = camera.WorldToScreenPoint(pointerAt + s.at, screen);
            const qv::Vec2 share{p.x / screen.x, p.y / screen.y};
            EXPECT_GT(p.z, 0) << qv::EnumName(type) << ": " << s.what << " is behind the camera";
            EXPECT_TRUE(share.x >= s.min.x && share.x <= s.max.x && share.y >= s.min.y && share.y <= s.max.y)
                << qv::EnumName(type) << ": " << s.what << " at " << share.x << ", " << share.y;
        }
    }

    qv::World world{1};
    CameraView& cameras = BuildCameraView(world.ActiveScene(), nullptr);
};

TEST_F(CameraFramingTest, RunningShowsTheHeroLowAndTheWholeTrackAhead) {
    Expect(C::Running, {0, 0, 30},
           {{"the hero", {0, 0.8f, 0}, {0.4f, 0.12f}, {0.6f, 0.42f}},
            {"the left edge of a gate 15 ahead", {-3, 1.5f, 15}, {0.04f, 0.3f}, {0.5f, 0.95f}},
            {"the right edge of a gate 15 ahead", {3, 1.5f, 15}, {0.5f, 0.3f}, {0.96f, 0.95f}},
            {"a squad monster behind the hero", {1.5f, 0.5f, -2}, {0.05f, 0.02f}, {0.95f, 0.4f}}});
}

TEST_F(CameraFramingTest, BattleShowsTheHeroTheSquadAndTheEnemyTeam) {
    Expect(C::Battle, {0, 0, 100},
           {{"the hero", {0, 1, -5.5f}, {0.3f, 0.05f}, {0.7f, 0.45f}},
            {"the squad's left", {-2.5f, 0.5f, -3}, {0.04f, 0.05f}, {0.5f, 0.6f}},
            {"the squad's right", {2.5f, 0.5f, -3}, {0.5f, 0.05f}, {0.96f, 0.6f}},
            {"the enemies' left", {-2.5f, 1.5f, 3.5f}, {0.04f, 0.3f}, {0.5f, 0.9f}},
            {"the enemies' right", {2.5f, 1.5f, 3.5f}, {0.5f, 0.3f}, {0.96f, 0.9f}}});
}

TEST_F(CameraFramingTest, TheFlightKeepsTheBossAndTheNextWallInView) {
    Expect(C::Flying, {0, 2, 150},
           {{"the boss", {0, 1, 0}, {0.25f, 0.2f}, {0.75f, 0.75f}}, {"the next wall", {0, 2, 8}, {0.2f, 0.25f}, {0.9f, 0.9f}}});
}

TEST_F(CameraFramingTest, TheCharacterCloseUpFitsTheHeroOnPhonesAndTablets) {
    for (auto [type, screen] : {std::pair{C::Character, qv::IVec2{1080, 1920}}, std::pair{C::CharacterTablet, qv::IVec2{1080, 1560}}})
        Expect(type, {0, 0, 0},
               {{"the head", {0, 1.6f, 0}, {0.2f, 0.35f}, {0.8f, 0.95f}}, {"the feet", {0, 0.05f, 0}, {0.2f, 0.05f}, {0.8f, 0.6f}}},
               screen);
}

}  // namespace
}  // namespace Game::test::hero
