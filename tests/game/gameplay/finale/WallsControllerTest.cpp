/*
 * Takes the row of multiplier walls through the finale: a win raises them from the farthest, the
 * final kick makes those above the target solid, and a wall then either breaks or is hit and stops
 * the flight. The boss's contacts are imitated by invoking the walls' Triggered and Collided
 * signals. Bricks are kinematic while they stand and dynamic once loose, and ShowsStandingBricks
 * tells whether the one merged mesh is drawn in their place. A restart must undo all of it, so
 * several tests end with one.
 */
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/finale/BossLayout.h"
#include "game/gameplay/finale/WallLabel.h"
#include "game/gameplay/finale/WallsController.h"
#include "tests/game/gameplay/finale/FinaleFixture.h"

#include <gmock/gmock.h>

namespace Game::test::finale {
namespace {

using ::testing::ElementsAre;

// Builds the row, binds it with the settings and then dispatches Loaded, so each test begins with
// five walls placed in the arena and hidden.
struct WallsTest : FinaleFixture {
    void SetUp() override {
        FinaleFixture::SetUp();
        settings.TotalWalls = 5;
        row = &BuildWallsView(world.ActiveScene(), nullptr);
        Start([this](auto& c) {
            c.BindInstance(*row);
            c.BindInstance(settings);
            c.template BindController<WallsController>();
        });
        walls = &Find<WallsController>();
        Dispatch(LevelEvents::Loaded);
    }
    std::vector<float> Multipliers() const {
        std::vector<float> out;
        for (auto* wall : walls->Walls()) out.push_back(wall->Multiplier());
        return out;
    }
    // In brick order, so that two bursts can be compared element by element.
    std::vector<qv::Vec3> Velocities(const WallView& wall) const {
        std::vector<qv::Vec3> out;
        for (auto* brick : wall.Bricks()) out.push_back(brick->Velocity());
        return out;
    }

    WallsSettings settings;
    WallsView* row = nullptr;
    WallsController* walls = nullptr;
};

TEST_F(WallsTest, RiseFromTheFarthestWallWithOneStepLessEachNearerWall) {
    // The offset is turned with the arena, so the row keeps its place relative to an arena that
    // does not face straight ahead.
    EXPECT_EQ(row->Owner().Position(), arena.Position + arena.Rotation * settings.ArenaOffset.Value());
    EXPECT_FALSE(row->Owner().ActiveSelf());

    Dispatch(BattleEvents::Win);
    EXPECT_TRUE(walls->Walls().back()->Owner().ActiveSelf());
    EXPECT_FALSE(walls->Walls().front()->Owner().ActiveSelf()) << "the nearest wall rises last";
    Run(1);
    // The nearest wall has 1.0 and each one farther adds 0.5.
    EXPECT_THAT(Multipliers(), ElementsAre(1.0f, 1.5f, 2.0f, 2.5f, 3.0f));
    EXPECT_EQ(walls->Walls()[1]->Label()->Text(), "X1.5");
    for (auto* wall : walls->Walls()) EXPECT_NEAR(wall->Owner().LocalPosition().y, 0, 1e-5f) << "risen to the track";
}

TEST_F(WallsTest, TheFinalKickMakesWallsAboveTheTargetSolid) {
    struct Case {
        float target;
        std::vector<bool> solid;
    };
    // The walls carry 1.0, 1.5, 2.0, 2.5 and 3.0. With a target of 2.0 the wall at 2.0 itself
    // still lets the boss through, and 2.5 and 3.0 are solid. A target of 3.0 leaves none solid.
    for (const Case& c : {Case{2.0f, {false, false, false, true, true}}, Case{1.0f, {false, true, true, true, true}},
                          Case{3.0f, {false, false, false, false, false}}}) {
        SetTarget(c.target);
        // The last case expects no solid wall right after one that had four, so nothing may carry
        // over.
        Dispatch(LevelEvents::Restart);
        Dispatch(BattleEvents::Win);
        Run(1);
        Dispatch(GameEvents::FinalKick);
        std::vector<bool> solid;
        for (auto* wall : walls->Walls()) solid.push_back(wall->IsSolid());
        EXPECT_EQ(solid, c.solid) << "target " << c.target;
    }
}

TEST_F(WallsTest, OnlyPassableWallsBreakAndAnnounceTheirMultiplier) {
    SetTarget(2.0f);
    Dispatch(BattleEvents::Win);
    Run(1);
    Dispatch(GameEvents::FinalKick);
    // Drops what the win and the kick announced, leaving only the events of the walls.
    events.clear();
    // Wall 2 carries 2.0, which equals the target, so it is passable; wall 3 carries 2.5 and is
    // solid.
    auto& wall = *walls->Walls()[2];
    wall.Triggered.Invoke(&wall);
    wall.Triggered.Invoke(&wall);  // the boss's capsule may touch the trigger again: one break only
    walls->Walls()[3]->Triggered.Invoke(walls->Walls()[3]);  // solid: its bricks wait for the boss's body
    EXPECT_THAT(events, ElementsAre("MultiplierReached 2.0", "WallBreak"));
    EXPECT_FALSE(wall.Bricks().front()->IsKinematic());
    EXPECT_TRUE(walls->Walls()[3]->Bricks().front()->IsKinematic());
    // The bricks' one mesh stands in for them only while none has moved.
    EXPECT_FALSE(wall.ShowsStandingBricks()) << "the broken wall's bricks draw themselves as they fall";
    EXPECT_TRUE(walls->Walls()[3]->ShowsStandingBricks());

    // Breaking a wall does not start the countdown that stops the debris; the hit on the solid
    // wall does. Even after more than StopPhysicsDelay the bricks are therefore still loose, as
    // checked after the hit.
    Run(settings.StopPhysicsDelay + 0.5);  // a hit on the next wall freezes the debris of the last broken one later
    EXPECT_NEAR(glm::length(wall.Label()->Owner().LocalScale()), 0, 1e-5f) << "the broken wall's label has shrunk away";
    EXPECT_EQ(walls->Walls()[3]->Label()->Owner().LocalScale(), qv::Vec3(1));
    auto& solid = *walls->Walls()[3];
    solid.Collided.Invoke(&solid);
    EXPECT_EQ(events.back(), "WallCollided");
    EXPECT_FALSE(solid.ShowsStandingBricks()) << "the hit wall's middle bursts away";
    EXPECT_FALSE(wall.Bricks().front()->IsKinematic());
    Run(settings.StopPhysicsDelay + 0.1);
    EXPECT_TRUE(wall.Bricks().front()->IsKinematic());
    EXPECT_FALSE(wall.ShowsStandingBricks()) << "stopped, the debris stays where it fell";
    Dispatch(LevelEvents::Restart);
    for (auto* w : walls->Walls()) EXPECT_TRUE(w->ShowsStandingBricks());
}

TEST_F(WallsTest, ABurstScattersTheSameWayEveryTimeAndLeavesTheSharedRandomAlone) {
    auto& wall = *walls->Walls()[4];
    qv::SharedRandom().Seed(99);
    // A second generator with the same seed tells what the shared one must return next. If the
    // burst drew from it or seeded it, the numbers would differ.
    const uint32_t expected = qv::Random(99).NextU32();
    wall.SetPartPhysicsEnabled({0, 0, 1}, {6, 12});
    const auto first = Velocities(wall);
    EXPECT_EQ(qv::SharedRandom().NextU32(), expected) << "bursting must not reseed the shared generator";

    // Puts the bricks back, so the second burst starts from the same state as the first.
    wall.ResetView(arena.Rotation);
    wall.SetPartPhysicsEnabled({0, 0, 1}, {6, 12});
    EXPECT_EQ(Velocities(wall), first);
    size_t flying = 0;
    // The burst's speeds start at 6, so a brick at 6 or faster was part of it and the others were
    // not thrown.
    for (const auto& v : first) flying += glm::length(v) >= 6 ? 1 : 0;
    EXPECT_GT(flying, 0u);
    EXPECT_LT(flying, first.size()) << "only the middle of the wall bursts";
    EXPECT_EQ(flying, wall.BricksPart().size());
}

// Bricks knocked off the arena fall on for good (this row stands on no floor at all): far enough below the wall
// they are put away, still, and a restart stands them back in the wall.
TEST_F(WallsTest, BricksThatFallFarBelowTheWallArePutAwayUntilTheRestart) {
    auto& wall = *walls->Walls()[1];
    Dispatch(BattleEvents::Win);
    Run(1);
    wall.SetPhysicsEnabled(true);
    // Free fall covers about half of 9.81 times the time squared: 4.9 m after 1 s and 44 m after 3
    // s.
    Run(1);  // about 5 m down
    for (auto* brick : wall.Bricks()) EXPECT_TRUE(brick->Owner().ActiveSelf());
    Run(2);  // about 45 m down
    for (auto* brick : wall.Bricks()) {
        EXPECT_FALSE(brick->Owner().ActiveSelf());
        EXPECT_EQ(brick->Velocity(), qv::Vec3(0));
        // The 2 m leave room for the last step: after 3 s a brick falls at about 29 m/s, which is
        // half a metre in a sixtieth of a second.
        EXPECT_GT(brick->Owner().Position().y, wall.Owner().Position().y - WallView::kFallenMetres - 2) << "put away as it passed";
    }
    EXPECT_TRUE(walls->Walls()[2]->Bricks().front()->Owner().ActiveSelf()) << "a standing wall keeps its bricks";

    Dispatch(LevelEvents::Restart);
    // The restart hides the row and its walls, and ActiveInHierarchy needs every parent active, so
    // both are switched on before the bricks are judged.
    row->Owner().SetActive(true);
    wall.Owner().SetActive(true);
    for (auto* brick : wall.Bricks()) {
        EXPECT_TRUE(brick->Owner().ActiveInHierarchy());
        EXPECT_TRUE(brick->IsKinematic());
        // Allows for a brick's own height within the wall.
        EXPECT_NEAR(brick->Owner().Position().y, wall.Owner().Position().y, 4.0f) << "back in the wall";
    }
}

TEST_F(WallsTest, ARestartDuringTheRiseHidesTheWallsAndPutsEveryBrickBack) {
    auto& wall = *walls->Walls()[4];
    row->Owner().SetActive(true);
    wall.Owner().SetActive(true);
    std::vector<qv::Vec3> rest;
    // Kept in the wall's own space, because the wall moves while it rises and world positions
    // would no longer compare.
    for (auto* brick : wall.Bricks()) rest.push_back(wall.Owner().InverseTransformPoint(brick->Owner().Position()));
    row->Owner().SetActive(false);

    Dispatch(BattleEvents::Win);
    // The farthest wall rises first, so after 0.1 s this one is already out and on its way up.
    Run(0.1);
    wall.SetPhysicsEnabled(true);
    Run(0.5);  // the bricks fall out of the wall
    Dispatch(LevelEvents::Restart);
    EXPECT_FALSE(row->Owner().ActiveSelf());
    for (auto* w : walls->Walls()) EXPECT_FALSE(w->Owner().ActiveSelf());
    for (size_t i = 0; i < rest.size(); ++i) {
        EXPECT_NEAR(glm::distance(wall.Owner().InverseTransformPoint(wall.Bricks()[i]->Owner().Position()), rest[i]), 0, 1e-4f);
        EXPECT_TRUE(wall.Bricks()[i]->IsKinematic());
        // The arena is turned 90 degrees: a brick put back straight would stick out of the wall.
        EXPECT_GT(std::fabs(glm::dot(wall.Bricks()[i]->Owner().Rotation(), arena.Rotation)), 0.99999f) << "brick " << i;
    }
    EXPECT_EQ(wall.Label()->Owner().LocalScale(), qv::Vec3(1));
    // The bodies came back with their objects: the next steps leave them where they were put.
    wall.Owner().SetActive(true);
    Run(0.2);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product. The limit of 0.99999 allows about half a degree.
    for (size_t i = 0; i < rest.size(); ++i)
        EXPECT_GT(std::fabs(glm::dot(wall.Bricks()[i]->Owner().Rotation(), arena.Rotation)), 0.99999f) << "brick " << i;
}

}  // namespace
}  // namespace Game::test::finale
