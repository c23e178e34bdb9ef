/*
 * Builds the placeholder interface objects in a scene that is found by name and created on first
 * need. ShowCard and ShowBanner both start from Root, which makes an object with its own canvas,
 * and hang images, labels and buttons below it. They return handles, and Close destroys the whole
 * tree through the root's handle; the overlay keeps no list of what is open, so the caller must
 * hold on to it. LabelImage and Quad use no scene: one draws text into pixels, the other builds a
 * mesh.
 */
#include "platform/ServiceOverlay.h"

#include "platform/BannerSize.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayer.h"

#include <algorithm>
#include <cmath>

namespace qv::platform {

namespace {
constexpr const char* kSceneName = "OutsideServices";
const Vec4 kScrim{0.05f, 0.04f, 0.12f, 0.92f};
const Vec4 kPanel{0.98f, 0.96f, 1.0f, 1};
const Vec4 kInk{0.16f, 0.12f, 0.3f, 1};
const Vec4 kPrimary{0.36f, 0.78f, 0.35f, 1};
const Vec4 kSecondary{0.85f, 0.35f, 0.4f, 1};

/// Keeps the banner strip at a phone banner's size (BannerSize.h) as the window changes.
class BannerFrame : public Component, public ui::LayoutController {
public:
    // Needs a RectTransform on its own object and a Canvas on the direct parent; without them, or
    // while the scale is not positive, the size stays as it was. The banner's size is in screen
    // pixels and the rect's in canvas units, hence the division: 1080 pixels at a scale of 1.5
    // become 720 units.
    void ApplyLayout() override {
        auto* rect = Owner().GetComponent<ui::RectTransform>();
        auto* canvas = Owner().Parent() ? Owner().Parent()->GetComponent<ui::Canvas>() : nullptr;
        if (!rect || !canvas) return;
        const float scale = canvas->ScaleFactor();
        if (scale <= 0) return;
        rect->SetSizeDelta(BannerPixels(canvas->ScreenSize()) / scale);
    }
};

// Adds the RectTransform itself, so the object must not have one yet. With the pivot in the middle
// and both anchors equal, `position` is the offset of the object's centre from the anchor point.
ui::RectTransform& Place(GameObject& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 size, Vec2 position) {
    auto& rt = o.AddComponent<ui::RectTransform>();
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

ui::Text& Label(GameObject& parent, std::string name, std::string text, float size, Vec4 color, Vec2 box, Vec2 at) {
    auto& o = parent.CreateChild(std::move(name));
    Place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, box, at);
    auto& label = o.AddComponent<ui::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(ui::Text::HAlign::Center, ui::Text::VAlign::Middle);
    label.SetWrap(true);
    // Labels also lie on top of buttons; taking no touches, they leave a tap on the caption to the
    // button's image.
    label.SetRaycastTarget(false);
    return label;
}

ui::Button& MakeButton(GameObject& parent, std::string name, std::string text, Vec4 color, Vec2 at) {
    auto& o = parent.CreateChild(std::move(name));
    Place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 140}, at);
    o.AddComponent<ui::Image>().SetColor(color);
    auto& button = o.AddComponent<ui::Button>();
    Label(o, "Label", std::move(text), 64, {1, 1, 1, 1}, {340, 130}, {0, 0});
    return button;
}
}  // namespace

ServiceOverlay::ServiceOverlay(World& world) : _world(world) {}

Scene& ServiceOverlay::OwnScene() {
    // The scene is looked up on each call instead of being kept as a pointer, so if it has been
    // unloaded a new one is created.
    if (Scene* scene = _world.FindScene(kSceneName)) return *scene;
    return _world.CreateScene(kSceneName);
}

GameObject& ServiceOverlay::Root(std::string name) {
    auto& root = OwnScene().CreateObject(std::move(name));
    root.AddComponent<ui::Canvas>().SetLayer(ui::UiLayer::OutsideServices);
    root.AddComponent<ui::RectTransform>();
    return root;
}

ServiceOverlay::Card ServiceOverlay::ShowCard(std::string name, std::string title, std::string body,
                                              std::string primaryName, std::string primaryLabel,
                                              std::string secondaryName, std::string secondaryLabel) {
    auto& root = Root(std::move(name));
    // The scrim takes every touch, so the game below cannot be played through a card.
    auto& scrim = root.CreateChild("Scrim");
    scrim.AddComponent<ui::RectTransform>().Stretch();
    scrim.AddComponent<ui::Image>().SetColor(kScrim);
    auto& panel = scrim.CreateChild("Panel");
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 900}, {0, 0});
    panel.AddComponent<ui::Image>().SetColor(kPanel);

    Card card;
    card.root = &root;
    Label(panel, "Tag", "PLACEHOLDER - outside service", 40, kSecondary, {860, 70}, {0, 390});
    card.title = &Label(panel, "Title", std::move(title), 76, kInk, {860, 200}, {0, 240});
    card.body = &Label(panel, "Body", std::move(body), 56, kInk, {860, 280}, {0, 10});
    // A single button is centred at x = 0. With two, the primary moves to 200 and the secondary to
    // -200, which leaves a gap of 40 between buttons 360 wide. Without a second name
    // card.secondary stays empty, so test it before use.
    const bool two = !secondaryName.empty();
    card.primary = &MakeButton(panel, std::move(primaryName), std::move(primaryLabel), kPrimary,
                               {two ? 200.0f : 0.0f, -300});
    if (two) card.secondary = &MakeButton(panel, std::move(secondaryName), std::move(secondaryLabel), kSecondary,
                                          {-200, -300});
    return card;
}

Handle<GameObject> ServiceOverlay::ShowBanner(std::string label) {
    auto& root = Root("BannerStrip");
    auto& strip = root.CreateChild("Strip");
    auto& rt = strip.AddComponent<ui::RectTransform>();
    // Anchors and pivot share the bottom centre, so the strip rests on the screen's lower edge and
    // grows upwards whatever size BannerFrame gives it.
    rt.SetAnchors({0.5f, 0}, {0.5f, 0});
    rt.SetPivot({0.5f, 0});
    rt.SetAnchoredPosition({0, 0});
    // Applied at once so that the strip has its size from the start. The RectTransform has to be
    // added before this, or ApplyLayout returns without setting anything.
    strip.AddComponent<BannerFrame>().ApplyLayout();
    auto& image = strip.AddComponent<ui::Image>();
    // Opaque: an audio advertisement's strip lies over the banner's, and one label must not show through the other.
    image.SetColor({0.2f, 0.18f, 0.3f, 1.0f});
    image.SetRaycastTarget(false);
    auto& text = strip.CreateChild("Label");
    text.AddComponent<ui::RectTransform>().Stretch();
    auto& t = text.AddComponent<ui::Text>();
    t.SetText(std::move(label));
    t.SetFontSize(52);
    t.SetBestFit(true, 24);
    t.SetColor({1, 1, 1, 1});
    t.SetAlignment(ui::Text::HAlign::Center, ui::Text::VAlign::Middle);
    t.SetRaycastTarget(false);
    return Handle<GameObject>(&root);
}

void ServiceOverlay::Close(Handle<GameObject> root) {
    // Destruction waits for the end of the tick, so a handle may still lead to an object already
    // marked; the second test keeps a repeated Close from destroying it again.
    if (root && !root->IsDestroyed()) root->Destroy();
}

ImagePtr ServiceOverlay::LabelImage(std::string_view label, int width, int height, uint32_t rgba) {
    auto image = std::make_shared<Image>(std::max(width, 1), std::max(height, 1), rgba);
    image->name = "services/board";
    auto& fonts = ui::FontLibrary::Shared();
    auto measure = [&](int size) {
        float w = 0;
        for (char c : label) w += fonts.Glyph(static_cast<unsigned char>(c), size).advance;
        return w;
    };
    // A quarter of the height, smaller when the label would not fit nine tenths of the width.
    int px = std::max(8, image->Height() / 4);
    // Worked example: a 512 x 128 image starts at 32 px. If the label measures 600 there, against
    // a limit of 460.8, the size becomes 32 * 460.8 / 600 = 24 px. The floor of 8 px wins over the
    // limit, so a very long label can still run past the edges, where the drawing loop clips it.
    if (float w = measure(px); w > 0.9f * static_cast<float>(image->Width()))
        px = std::max(8, static_cast<int>(static_cast<float>(px) * 0.9f * static_cast<float>(image->Width()) / w));
    const float penWidth = measure(px);
    float pen = std::floor((static_cast<float>(image->Width()) - penWidth) / 2);
    // Centres the span from ascent to descent, with descent counted as a positive distance below
    // the baseline: height 128, ascent 24 and descent 8 put the baseline at row 72 and the text in
    // rows 48 to 80, around the middle at 64.
    const float baseline = std::floor((static_cast<float>(image->Height()) + fonts.Ascent(px) - fonts.Descent(px)) / 2);
    for (char c : label) {
        // Each byte counts as one character, just as in `measure`, so the drawn width matches the
        // measured one. The cast keeps bytes above 127 from turning into huge codes where char is
        // signed.
        const char32_t code = static_cast<unsigned char>(c);
        const auto& glyph = fonts.Raster(code, px, 0);
        // A glyph without a page has nothing to draw, but the pen still advances past it below.
        if (glyph.page) {
            const Image& page = *glyph.page;
            // Turns texture coordinates back into whole texels. Adding 0.5 rounds to the nearest,
            // since a product such as 36.9999 would otherwise be cut to 36 and shift the glyph by
            // one texel.
            const int gx = static_cast<int>(glyph.uvMin.x * static_cast<float>(page.Width()) + 0.5f);
            const int gy = static_cast<int>(glyph.uvMin.y * static_cast<float>(page.Height()) + 0.5f);
            const int w = static_cast<int>(glyph.size.x), h = static_cast<int>(glyph.size.y);
            // The bitmap's bottom left is at pen + offset; image rows run downwards.
            const int left = static_cast<int>(pen + glyph.offset.x);
            const int top = static_cast<int>(baseline - glyph.offset.y) - h;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int tx = left + x, ty = top + y, sx = gx + x, sy = gy + y;
                    if (tx < 0 || ty < 0 || tx >= image->Width() || ty >= image->Height()) continue;
                    if (sx < 0 || sy < 0 || sx >= page.Width() || sy >= page.Height()) continue;
                    const float a = page.AlphaAt(sx, sy) / 255.0f;
                    uint8_t* out = image->PixelAt(tx, ty);
                    // Blends the three colour channels towards white by the glyph's coverage and
                    // leaves the image's alpha alone: a channel of 100 under a coverage of 128
                    // becomes 178.
                    for (int k = 0; k < 3; ++k)
                        out[k] = static_cast<uint8_t>(std::lround(out[k] + (255 - out[k]) * a));
                }
        }
        pen += fonts.Glyph(code, px).advance;
    }
    image->Touch();
    return image;
}

MeshData ServiceOverlay::Quad(float width, float height) {
    MeshData mesh;
    mesh.name = "services/board";
    const float x = width / 2, y = height / 2;
    mesh.positions = {{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}};
    mesh.normals.assign(4, Vec3(0, 0, -1));
    // v is 0 along the top edge because image rows run downwards, so a picture from LabelImage
    // stands upright. The order follows the positions: bottom left, top left, top right, bottom
    // right.
    mesh.uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    // Both triangles share the diagonal from corner 0 to corner 2 and wind the same way; reversing
    // one would turn it to face the other side.
    mesh.indices = {0, 1, 2, 0, 2, 3};
    mesh.ComputeBounds();
    return mesh;
}

}  // namespace qv::platform
