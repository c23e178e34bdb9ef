#include "game/gameplay/finale/WallLabel.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/scene/GameObject.h"

#include <array>
#include <memory>

namespace Game {
namespace {

// Seven segments, a (top) to g (middle), as bits 0..6.
constexpr std::array<uint8_t, 10> kDigits = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

/// Appends one bar from `a` to `b` in the label's plane, `thickness` wide, as a rounded capsule lying flat.
void Bar(qv::MeshData& mesh, qv::Vec2 a, qv::Vec2 b, float thickness, qv::Vec4 color) {
    const qv::Vec2 d = b - a;
    const float length = glm::length(d);
    // The capsule's length is its straight part: its round ends reach half a thickness past `a` and `b`, so
    // bars meeting at a corner join in one round corner instead of crossing like a grid.
    auto bar = qv::MeshShapes::Capsule(thickness * 0.5f, length, color, 12, 3);
    // The capsule runs along y; turn it into the bar's direction within the x-y plane and flatten its depth.
    const float angle = std::atan2(d.x, d.y);
    qv::Mat4 pose = glm::translate(qv::Mat4(1), qv::Vec3((a + b) * 0.5f, 0));
    pose = glm::rotate(pose, -angle, qv::Vec3(0, 0, 1));
    pose = glm::scale(pose, qv::Vec3(1, 1, 0.55f));
    qv::MeshShapes::Append(mesh, bar, pose);
}

}  // namespace

void WallLabel::SetText(std::string text) {
    if (text == _text && Owner().ChildCount() > 0) return;
    _text = std::move(text);
    const float h = height, w = h * 0.52f, t = h * 0.2f, gap = h * 0.2f;
    qv::MeshData glyphs;
    glyphs.name = "WallLabel";
    float x = 0;
    for (char c : _text) {
        const float x0 = x, x1 = x + w, y0 = 0, y1 = h, ym = h * 0.5f;
        if (c >= '0' && c <= '9') {
            const uint8_t s = kDigits[static_cast<size_t>(c - '0')];
            const std::array<std::pair<qv::Vec2, qv::Vec2>, 7> seg = {{{{x0, y1}, {x1, y1}},
                                                                       {{x1, y1}, {x1, ym}},
                                                                       {{x1, ym}, {x1, y0}},
                                                                       {{x0, y0}, {x1, y0}},
                                                                       {{x0, ym}, {x0, y0}},
                                                                       {{x0, y1}, {x0, ym}},
                                                                       {{x0, ym}, {x1, ym}}}};
            for (size_t i = 0; i < 7; ++i)
                if (s & (1u << i)) Bar(glyphs, seg[i].first, seg[i].second, t, color);
            x += w + gap;
        } else if (c == 'X' || c == 'x') {
            const float xs = w * 0.8f;  // a smaller cross sits on the baseline like a multiplication sign
            Bar(glyphs, {x0, y0}, {x0 + xs, h * 0.7f}, t, color);
            Bar(glyphs, {x0, h * 0.7f}, {x0 + xs, y0}, t, color);
            x += xs + gap;
        } else if (c == '.') {
            qv::MeshShapes::Append(glyphs, qv::MeshShapes::Sphere(t * 0.62f, color, 12, 8), glm::translate(qv::Mat4(1), qv::Vec3(x0 + t * 0.1f, y0, 0)));
            x += t + gap;
        } else {
            x += w + gap;
        }
    }
    _width = x > gap ? x - gap : 0;
    // Centre the characters on the object, in front of the plate: they face -z, towards the arena the boss
    // flies from, and read left to right from there.
    for (auto& p : glyphs.positions) p = qv::Vec3(p.x - _width * 0.5f, p.y - h * 0.5f, p.z - t * 0.45f);
    glyphs.ComputeBounds();

    auto plate = qv::MeshShapes::Box({_width * 0.5f + h * 0.35f, h * 0.5f + h * 0.28f, t * 0.3f}, plateColor);
    plate.name = "WallLabelPlate";
    plate.ComputeBounds();

    static const qv::MaterialPtr kGlyphMaterial = [] {
        auto m = std::make_shared<qv::Material>();
        m->name = "wall/label";
        m->gloss = 0.4f;
        m->rim = 0.2f;
        return m;
    }();
    static const qv::MaterialPtr kPlateMaterial = [] {
        auto m = std::make_shared<qv::Material>();
        m->name = "wall/plate";
        m->gloss = 0.6f;
        return m;
    }();
    while (Owner().ChildCount() > 0) {
        auto& child = Owner().Child(0);
        child.SetParent(nullptr);
        child.Destroy();
    }
    auto& glyphObject = Owner().CreateChild("Glyphs");
    auto& glyphRenderer = glyphObject.AddComponent<qv::MeshRenderer>(std::make_shared<qv::MeshData>(std::move(glyphs)), kGlyphMaterial);
    glyphRenderer.SetOutline(true, 3.5f);
    glyphRenderer.SetCastsShadows(false);
    auto& back = Owner().CreateChild("Plate");
    back.SetLocalPosition({0, 0, t * 0.15f});
    back.AddComponent<qv::MeshRenderer>(std::make_shared<qv::MeshData>(std::move(plate)), kPlateMaterial).SetOutline(true, 3);
}

}  // namespace Game
