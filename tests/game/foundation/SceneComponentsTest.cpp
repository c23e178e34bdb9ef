#include "game/foundation/components/SceneComponents.h"

#include "engine/particles/ParticleSystem.h"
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
    for (auto [text, width] : {std::pair{"0", 190.0f}, {"12345", 246.0f}, {"1234567", 295.0f}}) {
        value.SetText(text);
        autosize.Redraw();
        EXPECT_FLOAT_EQ(plate.SizeDelta().x, width) << text;
    }
    value.SetText("12345678");
    autosize.Redraw();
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
    EXPECT_NEAR(qv::QuatToEuler(star.LocalRotation()).z, 60, 1.5f);
}

TEST(GemParticleViewTest, TheTrailFollowsOnlyAShownMovingGemAndStartsAfreshOnShow) {
    qv::World world{1};
    qv::ParticleSystem particles(world);
    qv::GameObject& gem = world.CreateObject("gem");
    auto& body = world.CreateObject("body", &gem).AddComponent<qv::MeshRenderer>();
    auto& trail = world.CreateObject("trail", &gem).AddComponent<qv::ParticleEmitter>();
    auto& view = gem.AddComponent<GemParticleView>();
    view.SetParts({&body}, &trail);
    world.Tick();
    EXPECT_FALSE(trail.IsEmitting());  // at rest
    gem.SetPosition({0, 0, 1});
    world.Tick();
    EXPECT_TRUE(trail.IsEmitting());
    trail.Burst(5);
    world.Tick();
    ASSERT_FALSE(trail.Particles().empty());

    view.Hide();
    EXPECT_FALSE(body.Enabled());
    gem.SetPosition({0, 0, 2});
    world.Tick();
    EXPECT_FALSE(trail.IsEmitting());
    EXPECT_FALSE(trail.Particles().empty());  // what was drawn fades by itself

    view.Show();
    EXPECT_TRUE(body.Enabled());
    EXPECT_TRUE(trail.Particles().empty());
}

}  // namespace
}  // namespace Game::test
