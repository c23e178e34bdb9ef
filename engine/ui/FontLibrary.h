#pragma once
// The interface's type: two faces with per-glyph fallback, and a shared glyph atlas.
//
// Faces, tried in order for each character: "M PLUS 2 Black" (Latin, Japanese), then "NanumSquareRound Bold"
// (Korean); in the normal style, which Japanese and Korean texts read better in, "M PLUS 2 Bold" and
// "NanumSquareRound Regular". A character neither face of its style has draws as the first face's
// missing-glyph box.
//
// Glyphs are rasterised at whole pixel sizes, white with coverage in alpha, into atlas pages of 512 x 512 (a
// glyph too large for one gets a page of its own); outlined glyphs are rasterised separately per outline
// width. Pages are Images the renderer uploads when their Version rises. Lifetime: Shared() opens the fonts on first use
// (their files mapped into memory, read there glyph by glyph) and lives until Reset() (tests start over with it);
// atlas pages stay valid for as long as a draw list holds them.
//
// Every text size a game meets adds glyphs (best fit, scaled canvases, counters that grow), so the atlas is
// compacted where the player sees no motion (a level's load calls CompactIfGrown()): once the pages have
// doubled, the glyphs asked for since the last kPeriodsKept calls are copied into fresh pages, none rendered
// again, and the rest go.
#include "engine/math/Math.h"
#include "engine/render/Image.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace qv::ui {

/// The weight of a text: the interface's heavy type, or a lighter one.
enum class FontStyle { Bold, Normal };

struct GlyphInfo {
    float advance = 0;  // pixels
    int face = 0;       // 0 primary, 1 fallback
};

/// A glyph in the atlas. `offset` is from the pen on the baseline to the bitmap's bottom left, in pixels.
struct AtlasGlyph {
    ImagePtr page;  // null for an empty glyph (space)
    Vec2 uvMin{0}, uvMax{0};  // uvMin at the bitmap's top left
    Vec2 size{0};
    Vec2 offset{0};
};

class FontLibrary {
public:
    /// The largest pixel size rasterised; larger sizes are clamped to it.
    static constexpr int kMaxPixelSize = 512;
    static FontLibrary& Shared();
    /// Closes the fonts and drops the atlas.
    static void Reset();

    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Line metrics of the style's primary face at a pixel size (sizes below 1 are raised to 1).
    float Ascent(int px, FontStyle style = FontStyle::Bold);
    float Descent(int px, FontStyle style = FontStyle::Bold);  // positive, below the baseline
    float LineHeight(int px, FontStyle style = FontStyle::Bold);
    GlyphInfo Glyph(char32_t c, int px, FontStyle style = FontStyle::Bold);
    float Kerning(char32_t a, char32_t b, int px, FontStyle style = FontStyle::Bold);
    /// The glyph's bitmap, rasterised on first use; `outlinePx` 0 is the plain glyph.
    const AtlasGlyph& Raster(char32_t c, int px, int outlinePx, FontStyle style = FontStyle::Bold);
    /// Past this many pages (256 KiB each, and as much again on the card), and twice what the last compaction
    /// left, CompactIfGrown() compacts. Lower, a small screen's ordinary texts alone would compact every level.
    static constexpr size_t kPagesBeforeCompacting = 12;
    /// A compaction keeps the glyphs asked for since this many calls to CompactIfGrown() ago: a level's load
    /// is a call, so the texts of the last three levels draw with no glyph rendered again.
    static constexpr uint64_t kPeriodsKept = 3;
    /// Once the atlas has grown past its budget, keeps only the glyphs asked for lately, moved into fresh
    /// pages; returns whether it compacted. AtlasGlyph references taken before are invalidated.
    bool CompactIfGrown();
    /// CompactIfGrown() on the shared library, if one was made.
    static void CompactSharedIfGrown();
    size_t PageCount() const;
    /// Bitmaps rasterised so far, one for each character, size, outline and style.
    size_t GlyphCount() const;
    /// Different for every library made: what was rasterised into an earlier one is gone.
    uint64_t Serial() const { return _serial; }

private:
    FontLibrary();
    uint64_t _serial = 0;
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace qv::ui
