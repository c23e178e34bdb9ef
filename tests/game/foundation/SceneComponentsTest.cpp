/*
 * Drives four small scene components in a bare world and checks what they leave behind. Each test
 * builds its objects, hands the parts over through a setter such as SetParts or SetEffects, then
 * moves time on with world.Tick() or asks for a redraw. Sizes, trail points and signal reports are
 * then read back. The trigger test also needs a physics system on its world and a fixed clock
 * step.
 */
#include "game/foundation/components/SceneComponents.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Game::test {
namespace {

TEST(BalanceAutosizeTest, ThePlateFitsTheNumber) {
    qv::World world{1};
    auto& plate = world.CreateObject("plate").AddComponent<qv::ui::RectTransform>();
    auto& value = world.CreateObject("value").AddComponent<qv::ui::Text>();
    auto& autosize = world.CreateObject("sizer").AddComponent<BalanceAutosizeComponent>();
    autosize.SetParts(&value, &plate);
    // Widths are exact floats, so a changed step shows at once: one digit gives 190, five give
    // 246, seven give 295.
    for (auto [text, width] : {std::pair{"0", 190.0f}, {"12345", 246.0f}, {"1234567", 295.0f}}) {
        value.SetText(text);
        autosize.Redraw();
        EXPECT_FLOAT_EQ(plate.SizeDelta().x, width) << text;
    }
    value.SetText("12345678");
    autosize.Redraw();
    // Eight digits are past the fixed steps: the plate takes the text's own width plus 130, and
    // never less than 190.
    EXPECT_FLOAT_EQ(plate.SizeDelta().x, std::max(value.PreferredWidth() + 130, 190.0f));
    value.SetText("");
    autosize.Redraw();
    EXPECT_FLOAT_EQ(plate.SizeDelta().x, 190);
}

TEST(SceneComponentsTest, WarmUpRemovesItselfAndDecorationsTurn) {
    qv::World world{1};
    qv::GameObject& warmUp = world.CreateObject("warm-up");
    qv::GameObject& sparks = world.CreateObject("sparks");
    auto& emitter = sparks.AddComponent<qv::ParticleEmitter>();
    warmUp.AddComponent<EffectsInitializer>().SetEffects({&emitter});
    // The handle outlives its object and turns false once that is destroyed; the plain reference
    // must not be used after the ticks below.
    qv::Handle<qv::GameObject> handle(&warmUp);
    world.Tick();
    EXPECT_TRUE(emitter.IsEmitting());
    for (int i = 0; i < 3; ++i) world.Tick();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(emitter.IsEmitting());

    qv::GameObject& star = world.CreateObject("star");
    auto& spin = star.AddComponent<AutoRotationComponent>();
    spin.RotationSpeed = 60;
    for (int i = 0; i < 60; ++i) world.Tick();
    // 60 degrees a second over 60 ticks is about one degree a tick, so the tolerance of 1.5
    // forgives one tick more or less.
    EXPECT_NEAR(qv::QuatToEuler(star.LocalRotation()).z, 60, 1.5f);
}

TEST(TriggerComponentTest, ReportsTheOtherObjectEnteringStayingAndLeavingUntilSwitchedOff) {
    qv::World world{1};
    qv::PhysicsSystem physics{world};
    world.GetClock().SetFixedDelta(1.0f / 60.0f);
    qv::GameObject& field = world.CreateObject("field");
    auto& volume = field.AddComponent<qv::BoxCollider>(qv::Vec3{2, 2, 0.5f});
    volume.SetTrigger(true);
    auto& trigger = field.AddComponent<TriggerComponent>();
    trigger.SetVolume(&volume);
    qv::GameObject& hero = world.CreateObject("hero");
    hero.SetPosition({0, 0, -3});
    hero.AddComponent<qv::BoxCollider>(qv::Vec3{1});
    std::vector<std::string> heard;
    auto listen = [&](Zelmo::Signal<qv::GameObject*>& signal, const char* what) {
        // `what` is captured by value because the parameter is gone by the time a signal fires;
        // `heard` is shared by reference.
        signal.AddListener({&field, [&heard, what](qv::GameObject* other) { heard.push_back(what + (":" + other->Name())); }});
    };
    listen(trigger.TriggerEnter, "enter");
    listen(trigger.TriggerStay, "stay");
    listen(trigger.TriggerExit, "exit");
    auto step = [&](qv::Vec3 at) {
        hero.SetPosition(at);
        world.Tick();
        // Hands over the reports of this tick and leaves the list empty, so no step sees those of
        // an earlier one.
        return std::exchange(heard, {});
    };
    using Heard = std::vector<std::string>;
    EXPECT_EQ(step({0, 0, -3}), Heard{});
    EXPECT_EQ(step({0, 0, -0.5f}), Heard{"enter:hero"});
    EXPECT_EQ(step({0, 0, 0}), Heard{"stay:hero"});
    EXPECT_EQ(step({0, 0, 3}), Heard{"exit:hero"});

    // Switched off while the hero is outside, so no exit is due; the two overlapping steps that
    // follow must report neither enter nor stay.
    trigger.SetEnabled(false);
    EXPECT_EQ(step({0, 0, 0}), Heard{});
    EXPECT_EQ(step({0, 0, 0}), Heard{});
    trigger.SetEnabled(true);  // switched on while overlapping: it enters anew
    EXPECT_EQ(step({0, 0, 0}), Heard{"enter:hero"});
}

TEST(GemParticleViewTest, TheTrailFollowsOnlyAShownMovingGemAndStartsAfreshOnShow) {
    qv::World world{1};
    qv::GameObject& gem = world.CreateObject("gem");
    auto& body = world.CreateObject("body", &gem).AddComponent<qv::MeshRenderer>();
    auto& trail = world.CreateObject("trail", &gem).AddComponent<qv::TrailRenderer>();
    // A long trail time keeps points from expiring during the few ticks here, so the counts below
    // are exact.
    trail.SetTime(10);
    auto& view = gem.AddComponent<GemParticleView>();
    view.SetParts({&body}, &trail);
    view.Show();
    world.Tick();
    world.Tick();
    EXPECT_EQ(trail.PointCount(), 1u);  // at rest: no streak
    for (float z : {1.0f, 2.0f, 3.0f}) {
        gem.SetPosition({0, 0, z});
        world.Tick();
    }
    // The resting point plus one for each of the three moves.
    EXPECT_EQ(trail.PointCount(), 4u);

    view.Hide();
    EXPECT_FALSE(body.Enabled());
    gem.SetPosition({0, 0, 4});
    world.Tick();
    EXPECT_EQ(trail.PointCount(), 4u);  // no more is drawn; what was drawn fades by itself

    view.Show();
    EXPECT_TRUE(body.Enabled());
    // Read before any tick: Show itself drops the four old points, or a streak would join the old
    // place to the new one.
    EXPECT_EQ(trail.PointCount(), 0u);
}

}  // namespace
}  // namespace Game::test
