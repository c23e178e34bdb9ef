#include "game/gameplay/gates/GateLabel.h"

#include "engine/assets/AssetPaths.h"
#include "engine/assets/ImageLoader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/FontLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace Game {
namespace {

/// Pixels of the type's size in the picture: large enough to stay crisp on a gate seen up close.
constexpr int kPixelSize = 96;
constexpr int kOutlinePixels = 9;

std::u32string Decode(const std::string& utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(code);
        i += 1 + extra;
    }
    return out;
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

/// Straight-alpha "over" of one pixel.
void Blend(uint8_t* dst, qv::Vec4 color, float coverage) {
    const float a = color.a * coverage;
    if (a <= 0) return;
    const float da = dst[3] / 255.0f;
    const float outA = a + da * (1 - a);
    for (int k = 0; k < 3; ++k) {
        const float d = dst[k] / 255.0f;
        const float s = color[k];
        dst[k] = ToByte((s * a + d * da * (1 - a)) / outA);
    }
    dst[3] = ToByte(outA);
}

/// Blends one colour over a picture's pixels by a glyph's coverage. Those pixels are of few kinds (clear,
/// inside a letter, inside an outline), so a glyph's inside gives the same few results again and again: each
/// result is worked out once, and the picture is the same pixel for pixel.
class GlyphBlender {
public:
    explicit GlyphBlender(qv::Vec4 color) : _color(color), _slots(kSlots) {}

    void Blend(uint8_t* dst, uint8_t coverage) {
        if (coverage == 0) return;
        uint32_t before;
        std::memcpy(&before, dst, sizeof before);
        Slot& slot = _slots[((before * 2654435761u) ^ (coverage * 40503u)) % kSlots];
        if (!slot.filled || slot.before != before || slot.coverage != coverage) {
            Game::Blend(dst, _color, coverage / 255.0f);
            std::memcpy(&slot.after, dst, sizeof slot.after);
            slot.before = before, slot.coverage = coverage, slot.filled = true;
            return;
        }
        std::memcpy(dst, &slot.after, sizeof slot.after);
    }

private:
    static constexpr size_t kSlots = 4093;  // prime: spreads the keys of neighbouring pixels
    struct Slot {
        uint32_t before = 0, after = 0;
        uint8_t coverage = 0;
        bool filled = false;
    };
    qv::Vec4 _color;
    std::vector<Slot> _slots;
};

void DrawGlyph(qv::Image& into, const qv::ui::AtlasGlyph& glyph, int left, int top, GlyphBlender& blender) {
    if (!glyph.page) return;
    const qv::Image& page = *glyph.page;
    const int sx = static_cast<int>(std::lround(glyph.uvMin.x * page.Width()));
    const int sy = static_cast<int>(std::lround(glyph.uvMin.y * page.Height()));
    const int w = static_cast<int>(glyph.size.x), h = static_cast<int>(glyph.size.y);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = left + x, dy = top + y;
            if (dx < 0 || dy < 0 || dx >= into.Width() || dy >= into.Height()) continue;
            if (sx + x >= page.Width() || sy + y >= page.Height()) continue;
            blender.Blend(into.PixelAt(dx, dy), page.AlphaAt(sx + x, sy + y));
        }
}

/// An icon box-filtered down to `size` pixels a side: by pixel, its colour and its coverage.
struct ScaledIcon {
    std::vector<qv::Vec4> colors;
    std::vector<float> coverage;  // 0 where no source pixel is inked
};

ScaledIcon ScaleIcon(const qv::Image& icon, int size) {
    ScaledIcon out{std::vector<qv::Vec4>(static_cast<size_t>(size) * size), std::vector<float>(static_cast<size_t>(size) * size)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Box filter over the source pixels this target pixel covers.
            const int x0 = x * icon.Width() / size, x1 = std::max(x0 + 1, (x + 1) * icon.Width() / size);
            const int y0 = y * icon.Height() / size, y1 = std::max(y0 + 1, (y + 1) * icon.Height() / size);
            float sum[4] = {0, 0, 0, 0};
            int n = 0;
            for (int v = y0; v < y1 && v < icon.Height(); ++v)
                for (int u = x0; u < x1 && u < icon.Width(); ++u) {
                    const uint8_t* p = icon.PixelAt(u, v);
                    const float a = p[3] / 255.0f;
                    for (int k = 0; k < 3; ++k) sum[k] += p[k] / 255.0f * a;
                    sum[3] += a;
                    ++n;
                }
            if (n == 0 || sum[3] <= 0) continue;
            const size_t i = static_cast<size_t>(y) * size + x;
            out.colors[i] = {sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3], 1};
            out.coverage[i] = sum[3] / static_cast<float>(n);
        }
    return out;
}

void DrawIcon(qv::Image& into, const qv::ImagePtr& icon, int left, int top, int size) {
    if (icon->Empty() || size <= 0) return;
    // Icons are few, and every label of a kind shows its icon at one size: each is filtered once, not for every
    // count a gate prints. An entry holds its icon, so no other image can take its address.
    struct Scaled {
        qv::ImagePtr icon;
        ScaledIcon pixels;
    };
    static std::map<std::tuple<const qv::Image*, uint64_t, int>, Scaled> scaled;
    constexpr size_t kKeptIcons = 32;
    const auto key = std::make_tuple(icon.get(), static_cast<uint64_t>(icon->Version()), size);
    auto found = scaled.find(key);
    if (found == scaled.end()) {
        if (scaled.size() >= kKeptIcons) scaled.clear();
        found = scaled.emplace(key, Scaled{icon, ScaleIcon(*icon, size)}).first;
    }
    const ScaledIcon& s = found->second.pixels;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int dx = left + x, dy = top + y;
            if (dx < 0 || dy < 0 || dx >= into.Width() || dy >= into.Height()) continue;
            const size_t i = static_cast<size_t>(y) * size + x;
            if (s.coverage[i] <= 0) continue;
            Blend(into.PixelAt(dx, dy), s.colors[i], s.coverage[i]);
        }
}

struct Picture {
    qv::MaterialPtr material;
    float aspect = 1;  // width over height
};

Picture Render(const std::u32string& text, const qv::ImagePtr& icon, const GateLabelStyle& style) {
    auto& fonts = qv::ui::FontLibrary::Shared();
    const float ascent = fonts.Ascent(kPixelSize), descent = fonts.Descent(kPixelSize);
    const int pad = kOutlinePixels + 2;
    const int iconSize = icon ? static_cast<int>(std::lround(ascent * 0.95f)) : 0;
    const float iconGap = icon && !text.empty() ? ascent * 0.12f : 0;
    float width = static_cast<float>(iconSize) + iconGap;
    for (size_t i = 0; i < text.size(); ++i) {
        width += fonts.Glyph(text[i], kPixelSize).advance;
        if (i + 1 < text.size()) width += fonts.Kerning(text[i], text[i + 1], kPixelSize);
    }
    const int w = std::max(1, static_cast<int>(std::ceil(width)) + 2 * pad);
    const int h = static_cast<int>(std::ceil(ascent + descent)) + 2 * pad;
    auto image = std::make_shared<qv::Image>(w, h, 0u);
    const float baseline = pad + ascent;
    if (icon) DrawIcon(*image, icon, pad, static_cast<int>(std::lround(baseline - ascent * 0.9f)), iconSize);
    // Outlines first, then fills, so a letter's outline never covers its neighbour's face.
    for (int pass = 0; pass < 2; ++pass) {
        GlyphBlender blender(pass == 0 ? style.Outline : style.Fill);
        float pen = static_cast<float>(pad + iconSize) + iconGap;
        for (size_t i = 0; i < text.size(); ++i) {
            const auto& glyph = fonts.Raster(text[i], kPixelSize, pass == 0 ? kOutlinePixels : 0);
            const int left = static_cast<int>(std::lround(pen + glyph.offset.x));
            const int top = static_cast<int>(std::lround(baseline - glyph.offset.y - glyph.size.y));
            DrawGlyph(*image, glyph, left, top, blender);
            pen += fonts.Glyph(text[i], kPixelSize).advance;
            if (i + 1 < text.size()) pen += fonts.Kerning(text[i], text[i + 1], kPixelSize);
        }
    }
    // The renderer shades in linear light and encodes the result for the screen: store linear values, so
    // that the kit's dark violet outline stays dark.
    // A byte has 256 values: a table of them spares a power for every channel of every pixel.
    static const std::array<uint8_t, 256> kToLinear = [] {
        std::array<uint8_t, 256> table{};
        for (size_t v = 0; v < table.size(); ++v) table[v] = ToByte(std::pow(static_cast<float>(v) / 255.0f, 2.2f));
        return table;
    }();
    auto& pixels = image->MutablePixels();
    for (size_t i = 0; i + 3 < pixels.size(); i += 4)
        for (size_t k = 0; k < 3; ++k) pixels[i + k] = kToLinear[pixels[i + k]];
    image->name = "label";
    auto material = std::make_shared<qv::Material>();
    material->name = "gates/label";
    material->texture = image;
    material->blend = qv::BlendMode::Transparent;
    material->unlit = true;
    material->gloss = 0;
    material->rim = 0;
    return {material, static_cast<float>(w) / static_cast<float>(h)};
}

/// Label pictures kept although no label shows them: more than one level prints.
constexpr size_t kKeptPictures = 16;

const Picture& Cached(const std::u32string& text, const qv::ImagePtr& icon, const GateLabelStyle& style) {
    struct Key {
        std::u32string text;
        const qv::Image* icon;
        std::array<float, 8> colors;
        bool operator<(const Key& o) const { return std::tie(text, icon, colors) < std::tie(o.text, o.icon, o.colors); }
    };
    static std::map<Key, Picture> cache;
    Key key{text, icon.get(), {style.Fill.r, style.Fill.g, style.Fill.b, style.Fill.a, style.Outline.r, style.Outline.g,
                               style.Outline.b, style.Outline.a}};
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    found = cache.emplace(key, Render(text, icon, style)).first;
    // Counts and prices change from level to level: past a level's worth of texts, pictures no label shows go,
    // else every number a long game printed would stay in memory (and on the card).
    if (cache.size() > kKeptPictures)
        for (auto it = cache.begin(); it != cache.end();)
            it = it != found && it->second.material.use_count() == 1 ? cache.erase(it) : std::next(it);
    return found->second;
}

qv::MeshPtr Quad() {
    static const qv::MeshPtr quad = [] {
        auto mesh = std::make_shared<qv::MeshData>();
        mesh->name = "label quad";
        mesh->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
        mesh->normals.assign(4, qv::Vec3(0, 0, -1));
        mesh->uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        mesh->indices = {0, 1, 2, 0, 2, 3};
        mesh->ComputeBounds();
        return mesh;
    }();
    return quad;
}

}  // namespace

GateLabel& GateLabel::Create(qv::GameObject& parent, std::string name, GateLabelStyle style) {
    qv::GameObject& object = parent.CreateChild(std::move(name));
    qv::GameObject& quad = object.CreateChild("Quad");
    auto& renderer = quad.AddComponent<qv::MeshRenderer>();
    renderer.SetMesh(Quad());
    renderer.SetCastsShadows(false);
    renderer.SetReceivesShadows(false);
    auto& label = object.AddComponent<GateLabel>();
    label._quad = &quad;
    label._renderer = &renderer;
    label._style = style;
    return label;
}

qv::ImagePtr GateLabel::Icon(const std::string& sprite) {
    static std::map<std::string, qv::ImagePtr> icons;
    auto found = icons.find(sprite);
    if (found != icons.end()) return found->second;
    const std::filesystem::path path = qv::AssetPath("sprites/" + sprite + ".png");
    // A label without its icon reads as a bare number: a sprite the bake lacks is named, never skipped.
    if (!std::filesystem::exists(path))
        throw std::runtime_error("gate label icon \"" + sprite + "\": no sprite at " + path.string());
    qv::ImagePtr image;
    try {
        image = std::make_shared<qv::Image>(qv::LoadPng(path));
    } catch (const std::exception& e) {
        throw std::runtime_error("gate label icon \"" + sprite + "\": " + e.what());
    }
    icons.emplace(sprite, image);
    return image;
}

void GateLabel::SetStyle(GateLabelStyle style) {
    _style = style;
    Redraw();
}

void GateLabel::SetIcon(qv::ImagePtr icon) {
    if (icon == _icon) return;
    _icon = std::move(icon);
    Redraw();
}

void GateLabel::SetText(std::string text) {
    if (text == _text && _width > 0) return;
    _text = std::move(text);
    Redraw();
}

void GateLabel::Redraw() {
    qv::MeshRenderer* renderer = _renderer.Get();
    qv::GameObject* quad = _quad.Get();
    if (!renderer || !quad) return;
    if (_text.empty() && !_icon) {
        renderer->SetMaterial(nullptr);
        _width = 0;
        return;
    }
    const Picture& picture = Cached(Decode(_text), _icon, _style);
    renderer->SetMaterial(picture.material);
    // The picture holds padding for the outline: its height spans a little more than the type.
    const float height = _style.Height * 1.2f;
    _width = height * picture.aspect;
    quad->SetLocalScale({_width, height, 1});
}

}  // namespace Game
