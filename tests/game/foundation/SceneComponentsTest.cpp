#include "game/foundation/components/SceneComponents.h"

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

}  // namespace
}  // namespace Game::test
