/*
 * Drives a finish-track controller inside a real context and checks the strip it builds, places
 * behind the arena, slides in, paints and resets. The fixture binds the view, the settings and the
 * multiplier service, starts the context with one tick and then picks the controller out of the
 * root's children. Each test writes to the shared model or sends an event, ticks the world where
 * time matters, and reads the outcome from the segments, the end piece and the view. The battle
 * tests send Loaded before Win, and Win before FinalKick.
 */
#include "game/gameplay/track/FinishTrackController.h"

#include "engine/physics/Collider.h"
#include "game/foundation/settings/EnvironmentSettings.h"

#include "LevelFixture.h"

namespace Game::test::level {
namespace {

class FinishTrackControllerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Ten segments of 4 m put segment i at z = 4 * i and the end piece at z = 40, the numbers
        // the tests check against.
        settings.TotalSegments = 10;
        settings.SegmentLength = 4;
        settings.ShowSegmentsDuration = 0.5f;
        settings.LastSegmentsPaintingSpeed = 1;
        settings.LastSegmentPaintingDelay = 0.1f;
        settings.SecondColorBrightness = 0;
        // The two unpainted colours and the gradient are all greys, so the tests can compare the
        // red channel alone. A and B differ by 0.1, far more than the 1e-4 tolerance, so swapping
        // them would show.
        settings.TrackColorA = {0.9f, 0.9f, 0.9f, 1};
        settings.TrackColorB = {0.8f, 0.8f, 0.8f, 1};
        settings.TrackGradient.Keys = {{0, qv::Vec4(0, 0, 0, 1)}, {1, qv::Vec4(1)}};
        settings.ArenaOffset = {0, 0, 5};
        settings.SegmentTemplate = {"FinishTrackSegment", &BuildFinishTrackSegment};
        settings.EndTemplate = {"FinishTrackEndSegment", &BuildFinishTrackEndSegment};
        // The quarter turn makes the frame matter: the offset of 5 along z taken in world axes
        // would end at (0, 0, 105), not at the expected (5, 0, 100).
        model->ActiveArenasData = {{{0, 0, 100}, qv::EulerToQuat({0, 90, 0})}};
        multipliersOwned = std::make_unique<MultiplierService>(*model, upgrades);
        context = &MakeContext([this](Zelmo::ContextBase& c) {
            c.BindInstance(view);
            c.BindInstance(settings);
            c.BindInstance(*multipliersOwned);
            c.BindController<FinishTrackController>();
        });
        Ticks(1);
        // The controller exists only after the tick above, and it is found by being the last
        // child. The cast gives null for any other type, so a controller bound after this one
        // would break the lookup.
        controller = dynamic_cast<FinishTrackController*>(context->RootController().Children().back().get());
    }
    void Send(const Zelmo::ZelmoEvent<>& event) { context->RootController().DispatchEvent(event); }
    /// Grey of the gradient at t: its keys are black and white.
    float GreyAt(float t) const { return controller->GradientAt(t).r; }

    FinishTrackSettings settings;
    UpgradesSettings upgrades;
    std::unique_ptr<MultiplierService> multipliersOwned;
    // The base class is built first, so its world can already be used in this initialiser.
    FinishTrackView& view = BuildFinishTrackView(world.ActiveScene(), nullptr);
    Zelmo::ContextBase* context = nullptr;
    FinishTrackController* controller = nullptr;
};

TEST_F(FinishTrackControllerTest, BuildsTheStripOnceBehindTheLastArenaHidden) {
    ASSERT_EQ(controller->Segments().size(), 10u);
    EXPECT_EQ(controller->Segments()[3]->Owner().LocalPosition().z, 12);
    EXPECT_EQ(controller->EndSegment()->Owner().LocalPosition().z, 40);
    // The collider covers the 40 m of segments plus 4 m more, and its centre at half of 44 makes
    // it begin at z = 0.
    EXPECT_EQ(view.Collider().Size().z, 44);
    EXPECT_EQ(view.Collider().Center().z, 22);
    EXPECT_EQ(controller->EndSegment()->MultiplierText(), MultiplierTextUtil::ToMultiplierString(multipliersOwned->GetMaxMultiplier()));

    Send(LevelEvents::Loaded);
    EXPECT_FALSE(view.Owner().ActiveSelf());
    // Five metres beyond the arena's centre, in the arena's frame: it faces +x.
    const qv::Vec3 p = view.Owner().Position();
    EXPECT_NEAR(p.x, 5, 1e-4);
    EXPECT_NEAR(p.z, 100, 1e-4);
}

TEST_F(FinishTrackControllerTest, AWonBattleSlidesTheSegmentsIn) {
    Send(LevelEvents::Loaded);
    Send(BattleEvents::Win);
    EXPECT_TRUE(view.Owner().ActiveSelf());
    // Two ticks are about 0.03 s of the 0.5 s slide, so the container must be caught between its
    // start and its resting place at 0, with some segments shown and some still hidden.
    Ticks(2);
    const float early = view.SegmentsContainer().LocalPosition().z;
    EXPECT_LT(early, 0);
    EXPECT_GT(early, -40);
    int shown = 0;
    for (auto* s : controller->Segments()) shown += s->Owner().ActiveSelf();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 10);
    Ticks(40);
    EXPECT_EQ(view.SegmentsContainer().LocalPosition().z, 0);
    for (auto* s : controller->Segments()) EXPECT_TRUE(s->Owner().ActiveSelf());
}

TEST_F(FinishTrackControllerTest, ThePaintFollowsTheBossAndAShortFlightLeavesTheRestUnpainted) {
    Send(LevelEvents::Loaded);
    Send(BattleEvents::Win);
    Ticks(40);
    // The point is given in the strip's own coordinates and turned into world space, because the
    // strip is rotated with the arena. The paint front trails the boss by 2 m, so 15 gives 13.
    model->BossPosition = view.Owner().TransformPoint({0, 0, 15});  // paint front at 13
    Send(GameEvents::FinalKick);
    Ticks(1);
    const auto& segments = controller->Segments();
    // Segments 0..1 whole (13 > z + 2); segment 2 (z 8: 13 > 10) whole; segment 3 (z 12) its first half.
    EXPECT_NEAR(segments[2]->ColorA().r, GreyAt(0.2f), 1e-4);
    // Colour A of segment i takes the gradient at i / 10 and colour B half a segment later, so
    // segment 2 gets 0.2 and 0.25.
    EXPECT_NEAR(segments[2]->ColorB().r, GreyAt(0.25f), 1e-4);
    EXPECT_NEAR(segments[3]->ColorA().r, GreyAt(0.3f), 1e-4);
    // Segment 3 runs from 12 to 16 with its middle at 14, which the front at 13 has not reached,
    // so its second colour is still the unpainted one.
    EXPECT_NEAR(segments[3]->ColorB().r, settings.TrackColorB.r, 1e-4);
    EXPECT_NEAR(segments[4]->ColorA().r, settings.TrackColorA.r, 1e-4);
    Ticks(60);  // the boss stopped: nothing further is painted
    EXPECT_NEAR(segments[4]->ColorA().r, settings.TrackColorA.r, 1e-4);

    model->BossPosition = view.Owner().TransformPoint({0, 0, 60});  // flown past the end: the front runs on alone
    Ticks(3);
    EXPECT_NEAR(segments[9]->ColorB().r, GreyAt(0.95f), 1e-4);
    Ticks(30);
    EXPECT_NEAR(controller->EndSegment()->ColorB().r, GreyAt(1), 1e-4);

    Send(LevelEvents::Restart);  // a reset repaints and hides
    EXPECT_NEAR(segments[9]->ColorB().r, settings.TrackColorB.r, 1e-4);
    EXPECT_FALSE(view.Owner().ActiveSelf());
}

TEST_F(FinishTrackControllerTest, TheLevelsLookRecoloursTheUnpaintedStrip) {
    EnvironmentPreset look;
    look.ArenaMaterial = {"#ff0000", "#0000ff"};
    look.RoadMaterial.Color = "#00ff00";  // the road's own colour is not the strip's
    // The preset is a local that outlives the restart below, so the test holds whether the
    // controller keeps the pointer or the colours.
    context->RootController().DispatchEvent(GameEvents::EnvironmentPresetApplied, static_cast<const EnvironmentPreset*>(&look));
    EXPECT_EQ(controller->Segments()[0]->ColorA(), qv::Vec4(1, 0, 0, 1));
    EXPECT_EQ(controller->Segments()[0]->ColorB(), qv::Vec4(0, 0, 1, 1));
    Send(LevelEvents::Restart);  // and the look stays for the resets after it
    EXPECT_EQ(controller->EndSegment()->ColorB(), qv::Vec4(0, 0, 1, 1));
}

TEST_F(FinishTrackControllerTest, APowerUpgradeRewritesTheBoardAtOnce) {
    model->PowerLevel = 8;
    context->RootController().DispatchEvent(GameEvents::Upgrade, UpgradeType::Power);
    // No tick lies between the event and this check, so the board must be rewritten during the
    // dispatch itself.
    EXPECT_EQ(controller->EndSegment()->MultiplierText(), MultiplierTextUtil::ToMultiplierString(multipliersOwned->GetMaxMultiplier()));
    controller->SetActive(false);  // another level type: the strip stays hidden
    EXPECT_FALSE(view.Owner().ActiveSelf());
}

}  // namespace
}  // namespace Game::test::level
