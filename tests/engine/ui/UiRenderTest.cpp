// One screen of widgets drawn through the renderer: the picture is written to the test's temporary folder
// (or to $QV_UI_SHOT) so it can be looked at, and a few pixels are checked.
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace qv;
using namespace qv::ui;
using namespace qv::ui::testing;

namespace {

/// A white rounded rectangle, `radius` pixels at the corners, for 9-slicing.
ImagePtr RoundedBox(int size, int radius) {
    auto image = std::make_shared<qv::Image>(size, size, 0x00FFFFFFu);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float cx = std::clamp(x + 0.5f, static_cast<float>(radius), static_cast<float>(size - radius));
            float cy = std::clamp(y + 0.5f, static_cast<float>(radius), static_cast<float>(size - radius));
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            uint8_t* p = image->PixelAt(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::clamp(radius - d + 0.5f, 0.0f, 1.0f) * 255);
        }
    image->name = "test/rounded";
    return image;
}

/// A cyan gem: a diamond with a lighter top facet.
ImagePtr Gem(int size) {
    auto image = std::make_shared<qv::Image>(size, size, 0x00FFFFFFu);
    float h = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = std::fabs(x + 0.5f - h) / h, dy = std::fabs(y + 0.5f - h) / h;
            float a = std::clamp((1 - dx - dy) * h, 0.0f, 1.0f);
            uint8_t* p = image->PixelAt(x, y);
            bool top = y < h;
            p[0] = top ? 140 : 40, p[1] = top ? 255 : 200, p[2] = 255;
            p[3] = static_cast<uint8_t>(a * 255);
        }
    return image;
}

struct UiRenderTest : InterfaceTest {
    ImagePtr box = RoundedBox(64, 24);
    Sprite Panel() const { return Sprite(box, {}, Vec4(28)); }

    ui::Image& Sliced(GameObject& o, Vec4 color) {
        auto& image = o.AddComponent<ui::Image>();
        image.SetSprite(Panel());
        image.SetType(ui::Image::Type::Sliced);
        image.SetColor(color);
        return image;
    }
    Text& Label(GameObject& parent, const char* text, UiRect rect, float size, Vec4 color, float outline) {
        auto& t = Box(parent, "label", rect, false).AddComponent<Text>();
        t.SetText(text);
        t.SetFontSize(size);
        t.SetColor(color);
        if (outline > 0) t.SetOutline({0.18f, 0.08f, 0.32f, 1}, outline);
        return t;
    }
};

Vec4 Rgb(uint32_t hex) { return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, 1}; }

}  // namespace

TEST_F(UiRenderTest, ScreenOfWidgetsDrawsCrispOutlinedTextAndClipsTheList) {
    const IVec2 screen{540, 960};
    Display display({.size = screen});
    Renderer renderer(display);
    auto& cam = world.CreateObject("Camera").AddComponent<Camera>();
    cam.clear = CameraClear::Color;
    cam.clearColor = Rgb(0x6FC3F0);
    ui.SetScreenSize(screen);

    Canvas& canvas = MakeCanvas("Hud", UiLayer::HeadsUp);
    GameObject& root = canvas.Owner();
    // Gems counter, top right: a pill with an icon and a number.
    GameObject& pill = Box(root, "gems", {640, 1760, 400, 120}, false);
    Sliced(pill, Vec4(0.1f, 0.05f, 0.25f, 0.55f));
    Box(pill, "icon", {20, 16, 88, 88}, false).AddComponent<ui::Image>().SetSprite(Sprite(Gem(64)));
    Label(pill, "1,250", {110, 0, 270, 120}, 72, Vec4(1), 7);

    // Title with rich text and an inline icon.
    auto& title = Label(root, "Level <color=#FFD23F>12</color>", {40, 1560, 1000, 160}, 110, Vec4(1), 10);
    (void)title;
    auto& rich = Label(root, "Collect 30 <sprite=0> to evolve!", {40, 1440, 1000, 100}, 56, Vec4(1), 6);
    rich.SetSprites({Sprite(Gem(64))});
    Label(root, "보석을 모아 진화하세요 · 宝石を集めよう", {40, 1350, 1000, 80}, 44, Rgb(0xFFF3C4), 5);

    // Progress bar (filled horizontally) and a radial timer.
    GameObject& bar = Box(root, "bar", {90, 1230, 900, 70}, false);
    Sliced(bar, Vec4(0.1f, 0.05f, 0.25f, 0.6f));
    auto& fill = Box(bar, "fill", {8, 8, 884, 54}, false).AddComponent<ui::Image>();
    fill.SetColor(Rgb(0x7CE35A));
    fill.SetType(ui::Image::Type::Filled);
    fill.SetFillAmount(0.62f);
    GameObject& timer = Box(root, "timer", {880, 1030, 160, 160}, false);
    auto& ring = timer.AddComponent<ui::Image>();
    ring.SetSprite(Sprite(RoundedBox(64, 32)));
    ring.SetColor(Rgb(0xFF7A59));
    ring.SetType(ui::Image::Type::Filled);
    ring.SetFillMethod(FillMethod::Radial360);
    ring.SetFillAmount(0.7f);

    // A scrolled list of rows, clipped to its viewport.
    GameObject& viewport = Box(root, "list", {40, 420, 800, 560}, false);
    Sliced(viewport, Vec4(1, 1, 1, 0.25f));
    auto& scroll = viewport.AddComponent<ScrollRect>();
    scroll.SetDirections(false, true);
    GameObject& content = Box(viewport, "content", {0, 0, 800, 10}, false);
    auto& crt = *content.GetComponent<RectTransform>();
    crt.SetAnchors({0, 1}, {1, 1});
    crt.SetPivot({0.5f, 1});
    crt.SetSizeDelta({0, 10});
    crt.SetAnchoredPosition({0, 0});
    auto& column = content.AddComponent<LayoutGroup>(LayoutGroup::Axis::Vertical);
    column.SetPadding({20, 20, 20, 20});
    column.SetSpacing(16);
    column.SetForceExpand(true, false);
    content.AddComponent<ContentSizeFitter>();
    scroll.SetContent(&crt);
    const char* names[] = {"Slime", "Pebble", "Sprout", "Ember", "Drizzle", "Frost"};
    for (const char* name : names) {
        GameObject& row = Box(content, "row", {0, 0, 760, 130}, false);
        Sliced(row, Rgb(0xFFFFFF));
        auto& l = Label(row, name, {30, 0, 500, 130}, 60, Rgb(0x4A2C6B), 0);
        l.SetAlignment(Text::HAlign::Left, Text::VAlign::Middle);
        row.GetComponent<RectTransform>()->SetPivot({0, 0});
    }
    // The play button: green, 9-sliced, with heavy outlined type.
    GameObject& play = Box(root, "play", {240, 140, 600, 200}, false);
    Sliced(play, Rgb(0x5BD14B));
    play.AddComponent<Button>();
    Label(play, "PLAY", {0, 0, 600, 200}, 110, Vec4(1), 10);
    // A grey, disabled look.
    GameObject& locked = Box(root, "locked", {860, 420, 180, 180}, false);
    Sliced(locked, Rgb(0xFFB23F)).SetGrayscale(1);

    world.Tick();
    scroll.SetNormalizedPosition({0, 0.7f});
    world.Tick();
    UiDrawList list;
    ui.BuildDrawList(list, screen);
    renderer.Draw(world, &list);
    qv::Image shot;
    display.ReadPixels(shot);
    const char* env = std::getenv("QV_UI_SHOT");
    std::filesystem::path path = env ? env : std::filesystem::path(::testing::TempDir()) / "ui_widgets.png";
    WritePng(shot, path);

    auto at = [&](float canvasX, float canvasY) {  // canvas units to a pixel, top row first
        int x = static_cast<int>(canvasX * 0.5f), y = screen.y - 1 - static_cast<int>(canvasY * 0.5f);
        const uint8_t* p = shot.PixelAt(x, y);
        return Vec3(p[0], p[1], p[2]);
    };
    // The button's face is green, and its outlined label has dark outline and white fill.
    EXPECT_GT(at(260, 160).g, 180);
    EXPECT_LT(at(260, 160).r, 140);
    bool white = false, dark = false;
    for (int x = 300; x < 800; x += 2) {
        Vec3 c = at(static_cast<float>(x), 240);
        white = white || (c.r > 240 && c.g > 240 && c.b > 240);
        dark = dark || (c.r < 80 && c.g < 60 && c.b < 110);
    }
    EXPECT_TRUE(white);
    EXPECT_TRUE(dark);
    // Rows scrolled above the viewport are clipped: the sky shows just above it.
    EXPECT_NEAR(at(400, 1000).b, 240, 8);
    // Grey mode drains the orange.
    Vec3 grey = at(950, 510);
    EXPECT_NEAR(grey.r, grey.b, 3);
}
