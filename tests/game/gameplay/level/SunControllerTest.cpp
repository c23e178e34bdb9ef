/*
 * Two rotations are tested apart: the sun's owner follows the hero's heading, and its inner
 * transform turns between the default, posing and badge rotations. Tests send an event, tick part
 * of the turn or past its end, and measure the angle left to a known rotation. A turn lasts 30
 * ticks, so 15 ticks stop in the middle and 40 are enough to finish.
 */
#include "game/gameplay/level/SunController.h"

#include "game/foundation/events/BadgesEvents.h"

#include "LevelFixture.h"

namespace Game::test::level {
namespace {

/// The angle in degrees between two rotations.
float Between(qv::Quat a, qv::Quat b) { return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b))); }

class SunControllerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        settings.ChangeAngleDuration = 0.5f;  // 30 ticks
        context = &MakeContext([this](Zelmo::ContextBase& c) {
            c.BindInstance(sun);
            c.BindInstance(settings);
            c.BindController<SunController>();
        });
        Ticks(1);
    }
    void Send(const Zelmo::ZelmoEvent<>& event) { context->RootController().DispatchEvent(event); }
    // Read from the inner transform in local space, so the heading applied to the owner does not
    // affect the comparisons.
    qv::Quat Light() const { return sun.InnerTransform().LocalRotation(); }
    qv::Quat Default() const { return settings.DefaultRotation.ToQuat(); }
    qv::Quat Posing() const { return settings.PosingRotation.ToQuat(); }

    SunSettings settings;
    // The view is built in the fixture's own world, which exists by now because base class members
    // are constructed first.
    SunView& sun = BuildSunView(world.ActiveScene(), nullptr);
    Zelmo::ContextBase* context = nullptr;
};

TEST_F(SunControllerTest, TheLightFollowsTheHerosHeadingEveryFrame) {
    model->HeroRotation = qv::EulerToQuat({0, 120, 0});
    Ticks(1);
    EXPECT_NEAR(sun.Owner().LocalEulerAngles().y, 120, 1e-3);
}

TEST_F(SunControllerTest, APosingPopupTurnsTheLightAndClosingItTurnsBackFromThePose) {
    Send(LevelEvents::Loaded);
    EXPECT_LT(Between(Light(), Default()), 0.01f);
    Send(GameEvents::CharacterPopupOpened);
    Ticks(15);  // half-way
    const float halfWay = Between(Light(), Posing());
    // More than a degree from both ends shows that the turn is still running.
    EXPECT_GT(halfWay, 1);
    EXPECT_GT(Between(Light(), Default()), 1);
    // Closed mid-turn: the turn back starts from the posing rotation, a jump, not from where the light is.
    Send(GameEvents::CharacterPopupClosed);
    // No tick has passed since the popup closed, so this sees the jump itself.
    EXPECT_LT(Between(Light(), Posing()), Between(Light(), Default()));
    Ticks(40);
    EXPECT_LT(Between(Light(), Default()), 0.01f);
}

TEST_F(SunControllerTest, TheUpgradeScreenTurnsTheLightExceptOnBossLevels) {
    model->LevelType = LevelType::Boss;
    Send(MonsterEvents::UpgradeStart);
    Ticks(40);
    EXPECT_LT(Between(Light(), Default()), 0.01f);
    // Same event, same context: only the level type in the model differs from the case above.
    model->LevelType = LevelType::Regular;
    Send(MonsterEvents::UpgradeStart);
    Ticks(40);
    EXPECT_LT(Between(Light(), Posing()), 0.01f);
    Send(MonsterEvents::UpgradeCompleted);
    Ticks(40);
    EXPECT_LT(Between(Light(), Default()), 0.01f);
}

TEST_F(SunControllerTest, BadgesSetTheirAngleAtOnceAndARestartDoesNotStopATurn) {
    Send(BadgesEvents::UnlockStart);
    // Checked without a tick, so a gradual turn would fail here.
    EXPECT_LT(Between(Light(), settings.BadgeRotation.ToQuat()), 0.01f);
    Send(BadgesEvents::UnlockComplete);
    EXPECT_LT(Between(Light(), Default()), 0.01f);

    Send(GameEvents::CharacterPopupOpened);
    Ticks(10);
    Send(LevelEvents::Restart);  // default at once, then the running turn overwrites it
    EXPECT_LT(Between(Light(), Default()), 0.01f);
    Ticks(1);
    // One tick later the light has left the default again, so the turn survived the restart.
    EXPECT_GT(Between(Light(), Default()), 1);
    // With the 11 ticks before, that makes 41, past the end of the 30-tick turn, so the light
    // rests at the pose.
    Ticks(30);
    EXPECT_LT(Between(Light(), Posing()), 0.01f);
}

}  // namespace
}  // namespace Game::test::level
