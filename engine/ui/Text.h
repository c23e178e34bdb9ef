#pragma once
// Heavy outlined type with rich markup, measurable at once.
//
//     auto& label = go.AddComponent<ui::Text>();
//     label.SetText("Gems <color=#FFD23F>x3</color> <sprite=0>");
//     label.SetSprites({gemIcon});
//     label.SetFontSize(64);                        // canvas units
//     label.SetOutline({0.1f, 0.05f, 0.2f, 1}, 6);   // colour, canvas units
//     float w = label.PreferredWidth();             // right after SetText, no tick needed
//
// Layout is done in canvas units at the font size rounded to whole pixels; glyphs are drawn from bitmaps
// rasterised at the screen's pixel size so type stays crisp at any scale. With wrapping on, lines break at
// spaces, and between any two East Asian characters; a word longer than the line breaks where it must.
// Best fit shrinks the size, a whole unit at a time, until the text fits the rectangle or reaches the minimum.
// `<sprite=N>` draws Sprites()[N] one ascent tall in its own colours (alpha follows the text); an index with no
// sprite leaves a gap.
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace qv::ui {

class Text : public Graphic, public LayoutSource {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    const std::string& GetText() const { return _text; }
    void SetText(std::string utf8);
    float FontSize() const { return _fontSize; }
    /// Canvas units (the em size). Values below 1 are raised to 1.
    void SetFontSize(float units);
    /// Outline colour and width in canvas units (0: none). Wide outlines over 20% of the size look blotchy.
    void SetOutline(Vec4 color, float width);
    /// The weight: Bold, the interface's heavy type, unless set otherwise.
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    Vec4 OutlineColor() const { return _outlineColor; }
    float OutlineWidth() const { return _outlineWidth; }
    void SetAlignment(HAlign h, VAlign v) { _hAlign = h, _vAlign = v; }
    HAlign GetHAlign() const { return _hAlign; }
    VAlign GetVAlign() const { return _vAlign; }
    void SetWrap(bool wrap) { _wrap = wrap, _dirty = true; }
    /// Shrinks the size down to `minSize` units until the text fits its rectangle.
    void SetBestFit(bool fit, float minSize = 12) { _bestFit = fit, _minSize = minSize; }
    /// Line height as a multiple of the face's line height.
    void SetLineSpacing(float multiple) { _lineSpacing = multiple, _dirty = true; }
    void SetRichText(bool rich) { _rich = rich, _dirty = true; }
    /// Icons for `<sprite=N>`.
    void SetSprites(std::vector<Sprite> sprites) { _sprites = std::move(sprites), _dirty = true; }

    /// Width of the widest line with no wrapping, in canvas units, at the set size.
    float PreferredWidth();
    /// Height of all lines, wrapped to the current width when wrapping is on.
    float PreferredHeight();
    /// The size used after best fit for the current rectangle.
    float AppliedFontSize();
    /// Lines at the applied size in the current rectangle.
    size_t LineCount();
    /// The parsed characters (markup removed).
    const std::vector<RichChar>& Chars();

    float PreferredSize(int axis) override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }
    /// Glyphs are rasterised at the size drawn once it holds from one picture to the next. While the scale
    /// of the objects around the text changes (a popup springing in, a pulse), the bitmaps of the last size
    /// that held (at first, of the canvas's own scale) are drawn scaled instead, so an animation rasterises
    /// no new sizes.
    void Populate(std::vector<UiMesh>& out, float pixelsPerUnit, float restPixelsPerUnit) override;
    /// Rasterises the glyphs this text draws at rest at `pixelsPerUnit`, so that its first picture finds
    /// them ready (a popup built hidden, prepared under the loading cover).
    void Prepare(float pixelsPerUnit);

    /// One placed character: pen position on the baseline, element space, canvas units.
    struct Placed {
        size_t index;  // into Chars()
        Vec2 pen;
        float advance;
    };
    struct Layout {
        int px = 0;          // layout pixel size
        float lineHeight = 0, ascent = 0;
        std::vector<Placed> placed;
        std::vector<float> lineWidths;
        Vec2 size{0};
    };
    /// Lays the text out at a size within a width (negative: no wrapping), lines from y = 0 downwards.
    /// The last layout is kept until the text or its settings change, so asking again each picture is cheap.
    const Layout& LayOut(float size, float maxWidth);

private:
    float _lastPixelsPerUnit = 0;     // of the last picture: a size that holds is rasterised as drawn
    float _settledPixelsPerUnit = 0;  // the last that held
    void Parse();
    Layout Compute(float size, float maxWidth);
    struct LayoutCache {
        uint64_t version = 0;
        float size = -1, width = 0;
        Layout layout;
    };
    struct FitCache {
        uint64_t version = 0;
        Vec2 rect{-1};
        float fontSize = 0, minSize = 0, result = 0;
    };
    uint64_t _version = 0;  // rises with every change that moves characters
    /// What the last Prepare rasterised: the font library, the text's version, the sizes and the style.
    struct Prepared {
        uint64_t library = 0, version = 0;
        int px = 0, outlinePx = 0;
        FontStyle style{};
        bool operator==(const Prepared&) const = default;
    };
    Prepared _prepared;
    LayoutCache _layoutCache[2];
    int _nextSlot = 0;
    FitCache _fitCache;
    std::string _text;
    std::vector<RichChar> _chars;
    std::vector<Sprite> _sprites;
    float _fontSize = 48;
    float _minSize = 12;
    Vec4 _outlineColor{0, 0, 0, 1};
    float _outlineWidth = 0;
    FontStyle _fontStyle = FontStyle::Bold;
    float _lineSpacing = 1;
    HAlign _hAlign = HAlign::Center;
    VAlign _vAlign = VAlign::Middle;
    bool _wrap = false, _bestFit = false, _rich = true, _dirty = true;
    Vec4 _parsedColor{-1};
};

}  // namespace qv::ui
