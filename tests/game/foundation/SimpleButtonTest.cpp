/*
 * Exercises a button by calling its pointer handlers directly, with no input or interface system
 * in between. The fixture counts the Pressed, Clicked and Showed signals, and the tests compare
 * those counts, the object's scale and the shown sprite after each change of state.
 */
#include "game/foundation/components/SimpleButton.h"

#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Game::test {
namespace {

struct SimpleButtonTest : ::testing::Test {
    // The members below are already built when this body runs, so the button exists; signals sent
    // while it was being added are not counted.
    SimpleButtonTest() {
        button.Pressed().AddListener({&button, [this] { ++pressed; }});
        button.Clicked().AddListener({&button, [this] { ++clicked; }});
        button.Showed().AddListener({&button, [this] { ++showed; }});
    }
    void Tap() {
        button.OnPointerDown({});
        button.OnPointerUp({}, true);
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    // Order matters: the object is made in the world and the button on the object.
    qv::World world{1};
    qv::GameObject& object = world.CreateObject("play");
    SimpleButton& button = object.AddComponent<SimpleButton>();
    int pressed = 0, clicked = 0, showed = 0;
};

TEST_F(SimpleButtonTest, TapsSignalOnlyWhenEnabledInteractableAndNotDragged) {
    Tap();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(clicked, 1);

    button.SetIsEnabled(false);
    Tap();
    button.SetIsEnabled(true);
    button.IsInteractable = false;
    Tap();
    button.IsInteractable = true;
    // Still the one press and one click of the first tap: neither blocked tap added to them.
    EXPECT_EQ(pressed + clicked, 2);

    button.OnPointerDown({});
    button.OnPointerCancel({});  // a drag took the touch
    button.OnPointerUp({}, true);
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(clicked, 1);
}

TEST_F(SimpleButtonTest, APressShrinksTheButtonUntilReleaseAndDeactivationRestoresIt) {
    button.OnPointerDown({});
    // Enough ticks for the scale animation to finish, so the end value can be compared.
    Ticks(20);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 0.9f);
    button.OnPointerUp({}, true);
    Ticks(20);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1);

    button.OnPointerDown({});
    Ticks(20);
    const int before = showed;
    object.SetActive(false);
    // Checked without a tick: deactivation itself puts the scale back and ends the press.
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1);
    EXPECT_FALSE(button.IsPressed());
    object.SetActive(true);
    EXPECT_EQ(showed, before + 1);

    button.SetIsEnabled(false);
    button.OnPointerDown({});
    Ticks(20);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1);  // no animation while disabled
}

TEST_F(SimpleButtonTest, StatesShowTheirSprites) {
    auto& image = object.AddComponent<qv::ui::Image>();
    auto active = std::make_shared<qv::Image>(), disabled = std::make_shared<qv::Image>();
    // The active sprite reaches the button only through the image; SetStates is given just the
    // disabled one.
    image.SetSprite(qv::ui::Sprite(active));
    button.SetBackground(&image);
    button.SetStates(true, std::nullopt, std::nullopt, qv::ui::Sprite(disabled));
    button.SetIsEnabled(false);
    EXPECT_EQ(image.GetSprite().image, disabled);
    button.SetIsEnabled(true);
    button.SetIsSelected(true);  // no selected sprite: the active one serves
    EXPECT_EQ(image.GetSprite().image, active);
}

}  // namespace
}  // namespace Game::test
