/*
 * Drives a button, a text field and a model anchor through a ticking world and checks the state
 * they end in. The input tests inject touches, text and keys, then tick before checking the
 * result. Box places elements from the bottom left corner, so touch points read as plain canvas
 * offsets. The anchor test sets a camera first, ticks once to place the model, then projects it
 * back to the screen.
 */
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiModelAnchor.h"
#include "tests/engine/ui/UiFixture.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace qv;
using namespace qv::ui;
using namespace qv::ui::testing;

TEST_F(InterfaceTest, ButtonShrinksWhileHeldAndComesBack) {
    Canvas& canvas = MakeCanvas("Hud", 0);
    GameObject& o = Box(canvas.Owner(), "b", {0, 0, 200, 200});
    o.SetLocalScale({2, 2, 1});  // the resting scale is kept, whatever it is
    auto& button = o.AddComponent<Button>();
    input.InjectTouchDown(0, {100, 100});
    for (int i = 0; i < 10; ++i) world.Tick();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_NEAR(o.LocalScale().x, 2 * button.PressScale(), 1e-5f);
    input.InjectTouchUp(0, {100, 100});
    for (int i = 0; i < 10; ++i) world.Tick();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_NEAR(o.LocalScale().x, 2, 1e-5f);
    // A listener may destroy the button it hears.
    int clicks = 0;
    // Subscribed only after the first press has ended, so the count of 1 comes from the tap below
    // alone.
    button.onClick.Subscribe([&] {
        ++clicks;
        o.Destroy();
    });
    Tap({100, 100});
    world.Tick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, InputFieldTakesTypedTextUpToItsLimitAndSubmits) {
    Canvas& canvas = MakeCanvas("Name", 0);
    GameObject& o = Box(canvas.Owner(), "field", {0, 0, 600, 120});
    auto& field = o.AddComponent<InputField>(input);
    auto& label = Box(o, "text", {0, 0, 600, 120}, false).AddComponent<Text>();
    // The label covers the whole field and would sit in the way of the tap, so it takes no part in
    // raycasts.
    label.SetRaycastTarget(false);
    field.SetTextComponent(&label);
    auto& caret = *Box(o, "caret", {0, 0, 6, 60}).GetComponent<ui::Image>();
    caret.SetRaycastTarget(false);
    field.SetCaret(&caret);
    field.SetCharacterLimit(3);
    std::vector<std::string> submitted;
    field.onSubmit.Subscribe([&](const std::string& s) { submitted.push_back(s); });

    input.InjectText("x");  // not focused: ignored
    world.Tick();
    Tap({300, 60});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(input.WantsTextInput());
    input.InjectText("Ab");
    input.InjectText("<c>");  // markup is plain text here, cut at the limit
    world.Tick();
    // The early "x" is gone, and "Ab" leaves room for one more character, so only the "<" of "<c>"
    // fits the limit of 3.
    EXPECT_EQ(field.Value(), "Ab<");
    EXPECT_EQ(label.GetText(), "Ab<");
    input.InjectKeyDown("Backspace");
    world.Tick();
    EXPECT_EQ(field.Value(), "Ab");
    input.InjectKeyDown("Return");
    world.Tick();
    EXPECT_EQ(submitted, std::vector<std::string>{"Ab"});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(input.WantsTextInput());

    field.SetValue("한국어요");  // the limit counts characters, not bytes
    // Each Hangul syllable takes three bytes in UTF-8, so a limit of 3 bytes would keep one
    // syllable instead of three.
    EXPECT_EQ(field.Value(), "한국어");
    // Focused, a touch elsewhere drops focus.
    Tap({300, 60});
    ASSERT_TRUE(field.IsFocused());
    Tap({900, 1500});
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(InterfaceTest, ModelAnchorPlacesAnObjectOnTheInterfacePlane) {
    UiCamera cam;
    cam.view = glm::lookAtLH(Vec3(0, 2, -5), Vec3(0, 2, 0), Vec3(0, 1, 0));
    cam.projection = glm::perspectiveLH(glm::radians(50.0f), 1080.0f / 1920.0f, 0.3f, 100.0f);
    ui.SetCamera(cam);
    Canvas& canvas = MakeCanvas("Popup", UiLayer::Popups);
    canvas.SetPlaneDistance(3);
    GameObject& frame = Box(canvas.Owner(), "frame", {390, 810, 300, 300}, false);
    frame.GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    // With the pivot in the middle, the position names the frame's centre: 390 + 150 = 540 and 810
    // + 150 = 960, half of a 1080 by 1920 screen.
    frame.GetComponent<RectTransform>()->SetAnchoredPosition({540, 960});
    GameObject& model = world.CreateObject("Monster");
    auto& anchor = frame.AddComponent<UiModelAnchor>();
    anchor.SetTarget(&model);
    anchor.SetScale(300);
    world.Tick();
    // The frame is centred on the screen: the model stands 3 m ahead on the view axis.
    EXPECT_NEAR(model.Position().x, 0, 1e-3f);
    EXPECT_NEAR(model.Position().y, 2, 1e-3f);
    // The camera stands at z = -5 and looks along +z, so a plane distance of 3 gives -5 + 3 = -2.
    EXPECT_NEAR(model.Position().z, -2, 1e-3f);
    // 1 m of model spans the frame's 300 units on screen.
    Vec3 a = canvas.WorldToScreen(model.Position());
    Vec3 b = canvas.WorldToScreen(model.Position() + Vec3(model.LocalScale().x, 0, 0));
    EXPECT_NEAR(canvas.ScreenToCanvas(Vec2(b - a)).x, 300, 0.5f);
    UiDrawList list;
    ui.BuildDrawList(list, {1080, 1920});
    ASSERT_EQ(list.models.size(), 1u);
    EXPECT_EQ(list.models[0].object, &model);
}
