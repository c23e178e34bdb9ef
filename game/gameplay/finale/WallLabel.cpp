#include "game/gameplay/finale/WallLabel.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/scene/GameObject.h"

#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace Game {
namespace {

// Seven segments, a (top) to g (middle), as bits 0..6.
constexpr std::array<uint8_t, 10> kDigits = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// The characters are flattened to this share of their thickness by their objects' scale, not in their meshes:
// the coarser copies of a round bar keep their shading, where those of a flat one merged its front with its back
// along the thin edge and lit the edge as if seen side on.
constexpr float kDepth = 0.55f;

/// Appends one bar from `a` to `b` in the label's plane, `thickness` wide, as a rounded capsule.
void Bar(qv::MeshData& mesh, qv::Vec2 a, qv::Vec2 b, float thickness, qv::Vec4 color) {
    const qv::Vec2 d = b - a;
    const float length = glm::length(d);
    // The capsule's length is its straight part: its round ends reach half a thickness past `a` and `b`, so
    // bars meeting at a corner join in one round corner instead of crossing like a grid.
    auto bar = qv::MeshShapes::Capsule(thickness * 0.5f, length, color, 12, 3);
    // The capsule runs along y; turn it into the bar's direction within the x-y plane.
    const float angle = std::atan2(d.x, d.y);
    qv::Mat4 pose = glm::translate(qv::Mat4(1), qv::Vec3((a + b) * 0.5f, 0));
    pose = glm::rotate(pose, -angle, qv::Vec3(0, 0, 1));
    qv::MeshShapes::Append(mesh, bar, pose);
}

/// The mesh of one character, `height` tall, its left edge at x = 0 and its middle at y = 0, standing in front
/// of the plate; and how far the next character starts. Made once for each character, size and colour, and
/// shared by every label: no label makes a mesh when it is written, and every wall's copy of a character is
/// drawn in one call, with the coarser copies made the first time only.
struct Glyph {
    qv::MeshPtr mesh;  // null for a gap
    float advance = 0;
};

Glyph GlyphFor(char c, float h, qv::Vec4 color) {
    static std::map<std::tuple<char, float, float, float, float, float>, Glyph> glyphs;
    if (c == 'x') c = 'X';
    const bool known = (c >= '0' && c <= '9') || c == 'X' || c == '.';
    if (!known) c = ' ';
    const auto key = std::make_tuple(c, h, color.r, color.g, color.b, color.a);
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;

    const float w = h * 0.52f, t = h * 0.2f, gap = h * 0.2f;
    const float x0 = 0, x1 = w, y0 = 0, y1 = h, ym = h * 0.5f;
    qv::MeshData mesh;
    Glyph glyph;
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
            if (s & (1u << i)) Bar(mesh, seg[i].first, seg[i].second, t, color);
        glyph.advance = w + gap;
    } else if (c == 'X') {
        const float xs = w * 0.8f;  // a smaller cross sits on the baseline like a multiplication sign
        Bar(mesh, {x0, y0}, {x0 + xs, h * 0.7f}, t, color);
        Bar(mesh, {x0, h * 0.7f}, {x0 + xs, y0}, t, color);
        glyph.advance = xs + gap;
    } else if (c == '.') {
        // Stretched as deep as the object's scale flattens it: the dot stays round.
        qv::MeshShapes::Append(mesh, qv::MeshShapes::Sphere(t * 0.62f, color, 12, 8),
                               glm::scale(glm::translate(qv::Mat4(1), qv::Vec3(x0 + t * 0.1f, y0, 0)), qv::Vec3(1, 1, 1 / kDepth)));
        glyph.advance = t + gap;
    } else {
        glyph.advance = w + gap;
    }
    if (!mesh.positions.empty()) {
        for (auto& p : mesh.positions) p.y -= h * 0.5f;
        mesh.name = std::string("WallLabel_") + c;
        mesh.ComputeBounds();
        glyph.mesh = std::make_shared<const qv::MeshData>(std::move(mesh));
    }
    return glyphs[key] = glyph;
}

/// A unit box of the plate's colour, shared by every plate of that colour and scaled to each label's size.
qv::MeshPtr PlateFor(qv::Vec4 color) {
    static std::map<std::tuple<float, float, float, float>, qv::MeshPtr> plates;
    auto& plate = plates[std::make_tuple(color.r, color.g, color.b, color.a)];
    if (!plate) {
        auto box = qv::MeshShapes::Box(qv::Vec3(1), color);
        box.name = "WallLabelPlate";
        box.ComputeBounds();
        plate = std::make_shared<const qv::MeshData>(std::move(box));
    }
    return plate;
}

}  // namespace

void WallLabel::SetText(std::string text) {
    if (text == _text && _glyphs) return;
    _text = std::move(text);
    const float h = height, t = h * 0.2f, gap = h * 0.2f;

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
    if (!_glyphs) {
        _glyphs = &Owner().CreateChild("Glyphs");
        auto& plate = Owner().CreateChild("Plate");
        plate.AddComponent<qv::MeshRenderer>(PlateFor(plateColor), kPlateMaterial).SetOutline(true, 3);
        _plate = &plate;
    }

    // One child a character, kept from one text to the next: a rewrite sets meshes and places.
    std::vector<std::pair<Glyph, float>> placed;
    float x = 0;
    for (char c : _text) {
        const Glyph glyph = GlyphFor(c, h, color);
        if (glyph.mesh) placed.emplace_back(glyph, x);
        x += glyph.advance;
    }
    _width = x > gap ? x - gap : 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (i == _glyphs->ChildCount()) {
            auto& renderer = _glyphs->CreateChild("Glyph").AddComponent<qv::MeshRenderer>(placed[i].first.mesh, kGlyphMaterial);
            renderer.SetOutline(true, 3.5f);
            renderer.SetCastsShadows(false);
        }
        auto& child = _glyphs->Child(i);
        child.GetComponent<qv::MeshRenderer>()->SetMesh(placed[i].first.mesh);
        // Centred on the object, reading left to right from the arena's side, in front of the plate: facing -z,
        // towards the arena the boss flies from.
        child.SetLocalPosition({placed[i].second - _width * 0.5f, 0, -t * 0.45f});
        child.SetLocalScale({1, 1, kDepth});
        child.SetActive(true);
    }
    for (size_t i = placed.size(); i < _glyphs->ChildCount(); ++i) _glyphs->Child(i).SetActive(false);

    _plate->SetLocalPosition({0, 0, t * 0.15f});
    _plate->SetLocalScale({_width * 0.5f + h * 0.35f, h * 0.5f + h * 0.28f, t * 0.3f});
}

}  // namespace Game
