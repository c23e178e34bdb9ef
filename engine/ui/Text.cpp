#include "engine/ui/Text.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace qv::ui {

namespace {
/// Scripts written without spaces: a line may break between any two of their characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}
int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }
}  // namespace

void Text::SetText(std::string utf8) {
    if (utf8 == _text) return;
    _text = std::move(utf8);
    _dirty = true;
}

void Text::SetFontSize(float units) { _fontSize = std::max(1.0f, units); }

void Text::SetOutline(Vec4 color, float width) {
    _outlineColor = color;
    _outlineWidth = std::max(0.0f, width);
}

void Text::SetFontStyle(FontStyle style) {
    if (style == _fontStyle) return;
    _fontStyle = style;
    _dirty = true;
}

void Text::Parse() {
    if (!_dirty && _parsedColor == Color()) return;
    _chars = ParseRichText(_text, Color(), _rich);
    _parsedColor = Color();
    if (_dirty) ++_version;  // a colour alone moves nothing
    _dirty = false;
}

const Text::Layout& Text::LayOut(float size, float maxWidth) {
    Parse();
    for (auto& c : _layoutCache)
        if (c.version == _version && c.size == size && c.width == maxWidth) return c.layout;
    // Two slots, reused in turn: measuring (set size, no wrap) and drawing (fitted size) both stay cached.
    LayoutCache& slot = _layoutCache[_nextSlot];
    _nextSlot ^= 1;
    slot.layout = Compute(size, maxWidth);
    slot.version = _version, slot.size = size, slot.width = maxWidth;
    return slot.layout;
}

const std::vector<RichChar>& Text::Chars() {
    Parse();
    return _chars;
}

Text::Layout Text::Compute(float size, float maxWidth) {
    FontLibrary& fonts = FontLibrary::Shared();
    Layout out;
    out.px = PixelSize(size);
    float k = size / static_cast<float>(out.px);  // font pixels to canvas units
    out.ascent = fonts.Ascent(out.px, _fontStyle) * k;
    out.lineHeight = fonts.LineHeight(out.px, _fontStyle) * k * _lineSpacing;

    struct Line {
        size_t begin, end;  // into out.placed
    };
    std::vector<Line> lines;
    size_t lineBegin = 0;
    float pen = 0;
    size_t breakAt = SIZE_MAX;  // first placed index of the next line if broken at the last opportunity
    auto advanceOf = [&](const RichChar& rc) {
        if (rc.sprite >= 0) {
            Vec2 s = static_cast<size_t>(rc.sprite) < _sprites.size() ? _sprites[rc.sprite].Size() : Vec2(1);
            return s.y > 0 ? out.ascent * s.x / s.y : out.ascent;
        }
        return fonts.Glyph(rc.codepoint, out.px, _fontStyle).advance * k;
    };
    auto endLine = [&](size_t end) {
        lines.push_back({lineBegin, end});
        lineBegin = end;
    };
    for (size_t i = 0; i < _chars.size(); ++i) {
        const RichChar& rc = _chars[i];
        if (rc.codepoint == '\n') {
            endLine(out.placed.size());
            pen = 0;
            breakAt = SIZE_MAX;
            continue;
        }
        float adv = advanceOf(rc);
        if (i > 0 && rc.sprite < 0 && _chars[i - 1].sprite < 0 && out.placed.size() > lineBegin)
            pen += fonts.Kerning(_chars[i - 1].codepoint, rc.codepoint, out.px, _fontStyle) * k;
        bool space = rc.codepoint == ' ';
        if (maxWidth >= 0 && !space && pen + adv > maxWidth + 0.01f && out.placed.size() > lineBegin) {
            size_t cut = breakAt != SIZE_MAX && breakAt > lineBegin ? breakAt : out.placed.size();
            endLine(cut);
            // Re-pen what moved to the new line, dropping the spaces that led it.
            float shift = out.placed.size() > cut ? out.placed[cut].pen.x : 0;
            for (size_t j = cut; j < out.placed.size(); ++j) out.placed[j].pen.x -= shift;
            pen = out.placed.size() > cut ? pen - shift : 0;
            breakAt = SIZE_MAX;
        }
        if (space && out.placed.size() == lineBegin && !lines.empty()) continue;  // no space opens a wrapped line
        if (BreaksAnywhere(rc.codepoint) && out.placed.size() > lineBegin) breakAt = out.placed.size();
        out.placed.push_back({i, {pen, 0}, adv});
        pen += adv;
        if (space) breakAt = out.placed.size();
    }
    endLine(out.placed.size());

    for (size_t l = 0; l < lines.size(); ++l) {
        float width = 0;
        for (size_t j = lines[l].begin; j < lines[l].end; ++j) {
            out.placed[j].pen.y = -out.ascent - static_cast<float>(l) * out.lineHeight;
            if (_chars[out.placed[j].index].codepoint != ' ') width = out.placed[j].pen.x + out.placed[j].advance;
        }
        out.lineWidths.push_back(width);
    }
    float widest = out.lineWidths.empty() ? 0 : *std::max_element(out.lineWidths.begin(), out.lineWidths.end());
    bool empty = out.placed.empty() && lines.size() == 1;
    out.size = {widest, empty ? 0.0f : static_cast<float>(lines.size()) * out.lineHeight};
    return out;
}

namespace {
Vec2 RectSizeOf(const Component& c) {
    auto* rt = c.Owner().GetComponent<RectTransform>();
    return rt ? rt->Size() : Vec2(-1);
}
}  // namespace

float Text::PreferredWidth() { return LayOut(_fontSize, -1).size.x; }

float Text::PreferredHeight() {
    Vec2 rect = RectSizeOf(*this);
    return LayOut(_fontSize, _wrap ? rect.x : -1).size.y;
}

namespace {
// Units above the proportional estimate where the best fit's walk starts: hinting moves a size's width by a
// pixel a glyph at most, well within three units.
constexpr float kFitMargin = 3;
}  // namespace

float Text::AppliedFontSize() {
    if (!_bestFit) return _fontSize;
    Vec2 rect = RectSizeOf(*this);
    if (rect.x < 0) return _fontSize;
    Parse();
    FitCache& c = _fitCache;
    if (c.version == _version && c.rect == rect && c.fontSize == _fontSize && c.minSize == _minSize) return c.result;
    auto fits = [&](const Layout& l) { return l.size.x <= rect.x + 0.01f && l.size.y <= rect.y + 0.01f; };
    float size = _fontSize;
    if (!_wrap && size > _minSize) {
        // Unwrapped, a text's width and height follow its size in proportion, but for a pixel of hinting a
        // glyph: the walk down starts a few units above the size that proportion says fits, not at the top.
        // Each step lays the text out afresh, and a countdown refitted every second paid for every unit.
        const Layout top = Compute(size, -1);
        if (fits(top)) {
            c = {_version, rect, _fontSize, _minSize, std::max(size, std::max(_minSize, 1.0f))};
            return c.result;
        }
        const float ratio = std::min(top.size.x > 0 ? rect.x / top.size.x : 1.0f, top.size.y > 0 ? rect.y / top.size.y : 1.0f);
        const float steps = std::floor(_fontSize - std::max(ratio, 0.0f) * _fontSize) - kFitMargin;
        if (steps > 1) size = _fontSize - steps;
        else size -= 1;
    }
    for (; size > _minSize; size -= 1)
        if (fits(Compute(size, _wrap ? rect.x : -1))) break;
    c = {_version, rect, _fontSize, _minSize, std::max(size, std::max(_minSize, 1.0f))};
    return c.result;
}

size_t Text::LineCount() {
    Vec2 rect = RectSizeOf(*this);
    return LayOut(AppliedFontSize(), _wrap && rect.x >= 0 ? rect.x : -1).lineWidths.size();
}

void Text::Prepare(float pixelsPerUnit) {
    if (_text.empty() || pixelsPerUnit <= 0) return;
    Parse();
    const float size = AppliedFontSize();
    const int rasterPx = std::min(PixelSize(size * pixelsPerUnit), FontLibrary::kMaxPixelSize);
    const int outlinePx =
        _outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(_outlineWidth * pixelsPerUnit))) : 0;
    FontLibrary& fonts = FontLibrary::Shared();
    // The whole interface is prepared again whenever sprites come in: a text that has not changed since it was
    // last prepared, at that size, has its glyphs ready still.
    const Prepared prepared{fonts.Serial(), _version, rasterPx, outlinePx, _fontStyle};
    if (prepared == _prepared) return;
    _prepared = prepared;
    auto raster = [&](char32_t codepoint) {
        fonts.Raster(codepoint, rasterPx, 0, _fontStyle);
        if (outlinePx > 0) fonts.Raster(codepoint, rasterPx, outlinePx, _fontStyle);
    };
    bool number = false;
    for (const RichChar& rc : Chars()) {
        if (rc.sprite >= 0 || rc.codepoint == ' ' || rc.codepoint == '\n') continue;  // as the layout places them
        raster(rc.codepoint);
        number = number || (rc.codepoint >= '0' && rc.codepoint <= '9');
    }
    // A text that shows a number goes on to show others (an amount counting up, a countdown, a price): every
    // digit is made ready with it, so that a new value draws no glyph the picture must wait for.
    if (number)
        for (char32_t digit = '0'; digit <= '9'; ++digit) raster(digit);
}

void Text::Populate(std::vector<UiMesh>& out, float pixelsPerUnit, float restPixelsPerUnit) {
    auto* rt = Owner().GetComponent<RectTransform>();
    if (!rt || _text.empty()) return;
    UiRect rect = rt->LocalRect();
    float size = AppliedFontSize();
    const Layout& layout = LayOut(size, _wrap ? rect.width : -1);
    if (layout.placed.empty()) return;

    float top = _vAlign == VAlign::Top      ? rect.y + rect.height
                : _vAlign == VAlign::Bottom ? rect.y + layout.size.y
                                            : rect.y + (rect.height + layout.size.y) * 0.5f;
    // Whole pixels for the baseline and line starts keep glyph edges on the pixel grid.
    auto snap = [&](float v) { return std::round(v * pixelsPerUnit) / pixelsPerUnit; };
    FontLibrary& fonts = FontLibrary::Shared();
    // A scale that held since the last picture is rasterised as drawn; a changing one draws the bitmaps of
    // the last that held (or, before any held, of the canvas's own scale).
    if (pixelsPerUnit == _lastPixelsPerUnit) _settledPixelsPerUnit = pixelsPerUnit;
    _lastPixelsPerUnit = pixelsPerUnit;
    const float rasterPerUnit = pixelsPerUnit == _settledPixelsPerUnit ? pixelsPerUnit
                                : _settledPixelsPerUnit > 0       ? _settledPixelsPerUnit
                                : restPixelsPerUnit > 0           ? restPixelsPerUnit
                                                                  : pixelsPerUnit;
    int rasterPx = std::min(PixelSize(size * rasterPerUnit), FontLibrary::kMaxPixelSize);
    float k = size / static_cast<float>(rasterPx);  // raster pixels to canvas units
    int outlinePx = _outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(_outlineWidth * rasterPerUnit))) : 0;

    std::vector<Vec2> origins(layout.placed.size());
    size_t line = 0;
    float lineY = layout.placed[0].pen.y;
    for (size_t j = 0; j < layout.placed.size(); ++j) {
        const Placed& p = layout.placed[j];
        if (p.pen.y != lineY) ++line, lineY = p.pen.y;
        float w = layout.lineWidths[std::min(line, layout.lineWidths.size() - 1)];
        float left = _hAlign == HAlign::Left    ? rect.x
                     : _hAlign == HAlign::Right ? rect.x + rect.width - w
                                                : rect.x + (rect.width - w) * 0.5f;
        origins[j] = {snap(left) + p.pen.x, snap(top + p.pen.y)};
    }

    auto emitGlyphs = [&](int outline, bool outlinePass) {
        for (size_t j = 0; j < layout.placed.size(); ++j) {
            const RichChar& rc = _chars[layout.placed[j].index];
            if (rc.sprite >= 0 || rc.codepoint == ' ') continue;
            const AtlasGlyph& g = fonts.Raster(rc.codepoint, rasterPx, outline, _fontStyle);
            if (!g.page) continue;
            if (out.empty() || out.back().image != g.page) out.push_back({g.page, 0, 1, {}});
            // Bitmaps are rasterised at screen size: on whole pixels they map texel to pixel, crisp.
            Vec2 lo = origins[j] + g.offset * k;
            lo = {snap(lo.x), snap(lo.y)};
            Vec2 hi = lo + g.size * k;
            UiQuad q;
            q.corners[0] = lo, q.corners[1] = {hi.x, lo.y}, q.corners[2] = hi, q.corners[3] = {lo.x, hi.y};
            q.uvs[0] = {g.uvMin.x, g.uvMax.y}, q.uvs[1] = g.uvMax, q.uvs[2] = {g.uvMax.x, g.uvMin.y}, q.uvs[3] = g.uvMin;
            q.color = outlinePass ? Vec4(Vec3(_outlineColor), _outlineColor.a * rc.color.a) : rc.color;
            out.back().quads.push_back(q);
        }
    };
    if (outlinePx > 0) emitGlyphs(outlinePx, true);
    emitGlyphs(0, false);
    // Inline icons: one ascent tall, sitting a little below the baseline like capitals' descenders.
    for (size_t j = 0; j < layout.placed.size(); ++j) {
        const RichChar& rc = _chars[layout.placed[j].index];
        if (rc.sprite < 0 || static_cast<size_t>(rc.sprite) >= _sprites.size()) continue;
        const Sprite& s = _sprites[rc.sprite];
        float descent = fonts.Descent(layout.px, _fontStyle) * size / static_cast<float>(layout.px);
        Vec2 lo = origins[j] - Vec2(0, descent * 0.25f);
        UiRect box{lo.x, lo.y, layout.placed[j].advance, layout.ascent};
        UiMesh mesh{s.image, 0, 1, {}};
        SimpleQuads(mesh.quads, box, s, Vec4(1, 1, 1, rc.color.a));
        out.push_back(std::move(mesh));
    }
}

}  // namespace qv::ui
