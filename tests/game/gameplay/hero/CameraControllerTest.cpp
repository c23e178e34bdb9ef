/*
 * Checks which camera the controller selects as level, battle and popup events arrive, and how the
 * pointer that the cameras follow moves. Tests set the model first and send the event second,
 * because the choice depends on the level type, the level state and the arenas left at that
 * moment. The fixture binds a real camera view and settings, so a selection can be checked both in
 * the controller and in the rig.
 */
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/gameplay/cameras/CameraController.h"
#include "game/gameplay/cameras/CameraViewLayout.h"
#include "tests/game/gameplay/hero/HeroFixture.h"

#include <gtest/gtest.h>

namespace Game::test::hero {
namespace {

using C = GameCameraType;

class CameraControllerTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        MakeContext([this](Zelmo::ContextBase& c) {
            c.BindInstance(cameraSettings);
            c.BindInstance(cameras);
            c.BindController<CameraController>();
        });
        Ticks(1);
        controller = Find<CameraController>();
        ASSERT_NE(controller, nullptr);
        // Two arenas, at z 60 and 120, are in place before Loaded goes out. Their number decides
        // the gym camera and the first is where the pointer glides to.
        model->ActiveArenasData = {{{0, 0, 60}, qv::IdentityQuat()}, {{0, 0, 120}, qv::IdentityQuat()}};
        Dispatch(LevelEvents::Loaded);
    }
    // Finds the type of the rig's current camera by comparing it with the camera of each of 16
    // enum values. With no match it returns Idle, so Idle from here may also mean "not found". If
    // two types shared a camera, the lower value would win.
    C Live() const {
        qv::VirtualCamera* live = cameras.CurrentCamera();
        for (int i = 0; i < 16; ++i)
            if (cameras.GetCamera(static_cast<C>(i)) == live) return static_cast<C>(i);
        return C::Idle;
    }

    CameraSettings cameraSettings;
    CameraView& cameras = BuildCameraView(world.ActiveScene(), nullptr);
    CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, TableRowsApplyOnlyToTheirLevelTypesAndGymArenasPickTheirOwn) {
    struct Case {
        LevelType level;
        C afterArena, afterKick;
    };
    // Gym: no table row for ArenaReached; the rule picks Battle while more arenas follow.
    for (const Case& c : {Case{LevelType::Regular, C::Battle, C::Flying}, Case{LevelType::Gym, C::Battle, C::Flying},
                          Case{LevelType::Bonus, C::Chest, C::Chest}, Case{LevelType::Boss, C::BigBoss, C::BigBoss}}) {
        // Restart puts the controller back to a common start, so a row does not inherit the camera
        // of the one before. The type is set before Started, as the rules read it from the model.
        Dispatch(LevelEvents::Restart);
        model->LevelType = c.level;
        Dispatch(LevelEvents::Started);
        EXPECT_EQ(controller->CurrentCamera(), C::Running);
        Dispatch(GameEvents::ArenaReached);
        EXPECT_EQ(controller->CurrentCamera(), c.afterArena) << qv::EnumName(c.level);
        Dispatch(GameEvents::FinalKick);
        EXPECT_EQ(controller->CurrentCamera(), c.afterKick) << qv::EnumName(c.level);
        EXPECT_EQ(Live(), c.afterKick);
    }
    model->LevelType = LevelType::Gym;
    // One arena left means the current one is the last, so the same gym rule now gives GymBattle
    // where it gave Battle with two.
    model->ActiveArenasData.resize(1);
    Dispatch(MonsterEvents::UpgradeCompleted);
    EXPECT_EQ(controller->CurrentCamera(), C::GymBattle) << "the last arena is framed wider";
}

TEST_F(CameraControllerTest, RulesForReviveAndTheCharacterPopup) {
    struct Case {
        LevelType level;
        LevelState state;
        C camera;
    };
    // Revive returns to the place of the failure: the running view on the track, or the battle
    // view that suits the level type.
    for (const Case& c : {Case{LevelType::Regular, LevelState::FailedOnTrack, C::Running},
                          Case{LevelType::Regular, LevelState::Battle, C::Battle}, Case{LevelType::Boss, LevelState::Battle, C::BigBoss}}) {
        model->LevelType = c.level;
        model->LevelState = c.state;
        Dispatch(LevelEvents::Revive);
        EXPECT_EQ(controller->CurrentCamera(), c.camera);
    }
    // 1080 / 1560 is about 0.69 and counts as a tablet; 1080 / 1920 is 0.5625 and counts as a
    // phone. The aspect is read when the popup opens, so it must be set before the event.
    cameras.SetScreenAspect(1080.0f / 1560.0f);
    Dispatch(GameEvents::CharacterPopupOpened);
    EXPECT_EQ(controller->CurrentCamera(), C::CharacterTablet);
    cameras.SetScreenAspect(1080.0f / 1920.0f);
    Dispatch(GameEvents::CharacterPopupOpened);
    EXPECT_EQ(controller->CurrentCamera(), C::Character);
    Dispatch(GameEvents::CharacterPopupClosed);
    EXPECT_EQ(controller->CurrentCamera(), C::Idle);
}

TEST_F(CameraControllerTest, ThePointerRunsWithTheHeroGlidesToTheArenaAndALoadCutsBack) {
    Dispatch(LevelEvents::Started);
    model->HeroDistance = 30;
    model->HeroOffsetX = 2;
    // Two seconds, enough for the eased sideways offset to settle within the tolerance.
    Ticks(120);
    qv::GameObject& pointer = *cameras.Pointer();
    EXPECT_NEAR(pointer.Position().z, 30, 1e-3f);
    EXPECT_NEAR(pointer.Position().x, 2 * cameraSettings.OffsetScale, 1e-2f) << "a share of the hero's offset, eased in";
    // The controller also publishes the camera's position to the model, and the two must agree
    // after each tick.
    EXPECT_NEAR(glm::length(model->CameraPosition - cameras.Camera()->Owner().Position()), 0, 1e-4f);

    Dispatch(GameEvents::ArenaReached);
    Ticks(30);  // half the glide
    // The glide runs from z 30 to the arena at 60. The bounds only demand that the pointer has
    // left one end and not reached the other, so the easing curve can change without breaking
    // this.
    EXPECT_GT(pointer.Position().z, 31);
    EXPECT_LT(pointer.Position().z, 59);
    Dispatch(LevelEvents::Loaded);
    EXPECT_EQ(controller->CurrentCamera(), C::Idle);
    EXPECT_NEAR(glm::length(pointer.Position()), 0, 1e-5f);
    // Longer than what was left of the glide, so one that survived the load would have carried the
    // pointer away from the origin by now.
    Ticks(60);
    EXPECT_NEAR(glm::length(pointer.Position()), 0, 1e-5f) << "the glide was stopped";
    EXPECT_FALSE(cameras.Brain()->IsBlending()) << "a load cuts, it does not sweep";
}

}  // namespace
}  // namespace Game::test::hero
