#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace qv;
using namespace qv::ui;
using namespace qv::ui::testing;

namespace {

std::string Plain(const std::vector<RichChar>& chars) {
    std::string out;
    for (auto& c : chars) {
        if (c.sprite >= 0) out += "[" + std::to_string(c.sprite) + "]";
        else AppendUtf8(out, c.codepoint);
    }
    return out;
}

struct TextTest : InterfaceTest {
    Text& MakeText(Vec2 size) {
        Canvas& canvas = MakeCanvas("Texts", 0);
        GameObject& o = Box(canvas.Owner(), "label", {0, 0, size.x, size.y}, false);
        return o.AddComponent<Text>();
    }
};

}  // namespace

TEST(RichTextTest, MarkupBecomesColoursAndIconsAndTyposStayVisible) {
    struct Case {
        const char* input;
        const char* plain;
    };
    const Case cases[] = {
        {"Gems <color=#FFD23F>x3</color>!", "Gems x3!"},
        {"<sprite=0> 120", "[0] 120"},
        {"<color=#11223344>a<color=#FFFFFF>b</color>c</color>d", "abcd"},
        {"</color>", "</color>"},                  // nothing open
        {"<color=#12>x", "<color=#12>x"},          // malformed colour
        {"<sprite=a> <b>", "<sprite=a> <b>"},       // unknown and malformed tags
        {"a < b > c", "a < b > c"},
        {"한국어 日本", "한국어 日本"},
        {"bad \xC3 byte", "bad \xEF\xBF\xBD byte"},  // a lone lead byte becomes U+FFFD
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Plain(ParseRichText(c.input, Vec4(1), true)), c.plain);
    }
    auto chars = ParseRichText("<color=#11223344>a<color=#FFFFFF>b</color>c</color>d", Vec4(1, 1, 1, 0.5f), true);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_NEAR(chars[0].color.r, 0x11 / 255.0f, 1e-6f);
    EXPECT_NEAR(chars[0].color.a, 0x44 / 255.0f * 0.5f, 1e-6f);  // the text's own alpha still applies
    EXPECT_EQ(chars[1].color, Vec4(1, 1, 1, 0.5f));
    EXPECT_EQ(chars[2].color, chars[0].color);
    EXPECT_EQ(chars[3].color, Vec4(1, 1, 1, 0.5f));
    EXPECT_EQ(Plain(ParseRichText("<sprite=0>", Vec4(1), false)), "<sprite=0>");
}

TEST_F(TextTest, MeasuresRightAfterSettingTheText) {
    Text& text = MakeText({2000, 200});
    text.SetFontSize(64);
    text.SetText("Gems");
    float gems = text.PreferredWidth();
    EXPECT_GT(gems, 64);
    text.SetText("Gems Gems");
    float twice = text.PreferredWidth();
    EXPECT_GT(twice, 2 * gems);  // and a space
    EXPECT_LT(twice, 2 * gems + 64);
    text.SetText("<color=#FF0000>Gems</color>");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), gems);  // markup takes no room
    text.SetFontSize(32);
    EXPECT_NEAR(text.PreferredWidth(), gems / 2, gems * 0.05f);
    float line = text.PreferredHeight();
    text.SetText("a\nb\nc");
    EXPECT_NEAR(text.PreferredHeight(), 3 * line, 1e-3f);
    text.SetText("");
    EXPECT_EQ(text.PreferredWidth(), 0);
    EXPECT_EQ(text.PreferredHeight(), 0);
}

TEST_F(TextTest, WrapsAtSpacesAndBetweenEastAsianCharactersAndShrinksToFit) {
    Text& text = MakeText({400, 1000});
    text.SetFontSize(48);
    text.SetWrap(true);
    text.SetText("one two three four five six");
    EXPECT_GT(text.LineCount(), 1u);
    Text::Layout layout = text.LayOut(48, 400);
    for (float w : layout.lineWidths) EXPECT_LE(w, 400.01f);
    // No line starts with a space.
    for (auto& p : layout.placed)
        if (p.pen.x == 0) EXPECT_NE(text.Chars()[p.index].codepoint, U' ');

    text.SetText("日本語の文章は空白がなくても折り返す");
    EXPECT_GT(text.LineCount(), 1u);
    for (float w : text.LayOut(48, 400).lineWidths) EXPECT_LE(w, 400.01f);

    text.SetText("Supercalifragilistic");  // one word wider than the line breaks where it must
    EXPECT_GT(text.LineCount(), 1u);

    text.SetWrap(false);
    text.SetText("A long headline that does not fit");
    text.SetBestFit(true, 10);
    float applied = text.AppliedFontSize();
    EXPECT_LT(applied, 48);
    EXPECT_GE(applied, 10);
    EXPECT_LE(text.LayOut(applied, -1).size.x, 400.01f);
    EXPECT_GT(text.LayOut(applied + 1, -1).size.x, 400);
}

TEST_F(TextTest, BestFitFindsTheSizeAWalkDownAWholeUnitAtATimeFinds) {
    struct Case {
        const char* text;
        Vec2 rect;
        float fontSize, minSize;
    };
    // Too wide, too tall, barely over, fitting at once, and down to the minimum; Japanese and Korean too.
    const Case cases[] = {{"13h:59m:16s", {300, 90}, 72, 12},      {"A long headline that does not fit", {400, 200}, 48, 10},
                          {"375", {120, 40}, 64, 8},               {"CLAIM", {2000, 400}, 80, 12},
                          {"WWWWWWWWWWWWWWWWWWWW", {60, 60}, 50, 20}, {"ひとつの見出し", {250, 80}, 70, 12},
                          {"두 줄\n두 줄", {300, 90}, 60, 12},       {"x", {500, 3}, 40, 1}};
    for (const Case& c : cases) {
        Text& text = MakeText(c.rect);
        text.SetFontSize(c.fontSize);
        text.SetText(c.text);
        text.SetBestFit(true, c.minSize);
        float walked = c.fontSize;
        for (; walked > c.minSize; walked -= 1) {
            const Vec2 size = text.LayOut(walked, -1).size;
            if (size.x <= c.rect.x + 0.01f && size.y <= c.rect.y + 0.01f) break;
        }
        EXPECT_EQ(text.AppliedFontSize(), std::max(walked, c.minSize)) << c.text;
    }
}

TEST_F(TextTest, APreparedNumberHasEveryDigitReady) {
    FontLibrary& fonts = FontLibrary::Shared();
    Text& text = MakeText({800, 200});
    text.SetFontSize(43);
    text.SetOutline({0, 0, 0, 1}, 3);
    text.SetText("00m:00s");  // a countdown as it starts
    text.Prepare(1);
    const size_t prepared = fonts.GlyphCount();
    text.SetText("59m:17s");
    std::vector<UiMesh> meshes;
    text.Populate(meshes, 1, 1);
    EXPECT_EQ(fonts.GlyphCount(), prepared) << "a new value draws no glyph the picture waits for";
    Text& word = MakeText({800, 200});
    word.SetFontSize(43);
    word.SetText("Qz");
    const size_t before = fonts.GlyphCount();
    word.Prepare(1);
    EXPECT_EQ(fonts.GlyphCount(), before + 2) << "a text with no number prepares its own glyphs only";
}

TEST_F(TextTest, PreparingAgainRasterisesWhatChangedOnly) {
    Text& text = MakeText({800, 200});
    text.SetFontSize(47);
    text.SetText("Qz");
    text.Prepare(1);
    const size_t once = FontLibrary::Shared().GlyphCount();
    text.Prepare(1);
    EXPECT_EQ(FontLibrary::Shared().GlyphCount(), once);
    // A new text, a new scale, a new style and a new library each have their glyphs made.
    text.SetText("Qzk");
    text.Prepare(1);
    EXPECT_EQ(FontLibrary::Shared().GlyphCount(), once + 1) << "the k";
    text.Prepare(1.5f);
    EXPECT_EQ(FontLibrary::Shared().GlyphCount(), once + 4) << "all three at the new scale";
    text.SetFontStyle(FontStyle::Normal);
    text.Prepare(1.5f);
    EXPECT_EQ(FontLibrary::Shared().GlyphCount(), once + 7) << "all three in the other weight";
    FontLibrary::Reset();
    text.Prepare(1.5f);
    EXPECT_EQ(FontLibrary::Shared().GlyphCount(), 3u) << "a new library starts empty and is filled again";
}

TEST_F(TextTest, AGlyphLargerThanAnAtlasPageGetsAPageOfItsOwn) {
    FontLibrary& fonts = FontLibrary::Shared();
    const AtlasGlyph& small = fonts.Raster(U'W', 40, 0);
    const AtlasGlyph& huge = fonts.Raster(U'W', 512, 40);  // the largest size, outlined
    ASSERT_TRUE(small.page && huge.page);
    EXPECT_NE(huge.page, small.page);
    EXPECT_GE(huge.page->Width(), static_cast<int>(huge.size.x));
    EXPECT_LE(huge.uvMax.x, 1.0f);
    EXPECT_LE(huge.uvMax.y, 1.0f);
    // Shelving goes on in the shared page.
    EXPECT_EQ(fonts.Raster(U'M', 40, 0).page, small.page);
}

TEST_F(TextTest, PreparedTextDrawsWithoutRasterisingAndAnimatedScalesRasteriseNothingNew) {
    FontLibrary& fonts = FontLibrary::Shared();
    Text& text = MakeText({800, 200});
    text.SetFontSize(37);
    text.SetText("Pick any hero!");
    text.SetOutline({0, 0, 0, 1}, 3);
    text.Prepare(1);
    const size_t prepared = fonts.GlyphCount();
    std::vector<UiMesh> meshes;
    text.Populate(meshes, 1, 1);
    EXPECT_EQ(fonts.GlyphCount(), prepared) << "the first picture finds every glyph ready";
    // A popup springing in: the scale changes every picture, and the resting bitmaps are drawn scaled.
    for (float scale : {0.6f, 0.8f, 1.1f, 1.05f}) {
        meshes.clear();
        text.Populate(meshes, scale, 1);
        EXPECT_EQ(fonts.GlyphCount(), prepared) << scale;
        ASSERT_FALSE(meshes.empty());
    }
    // A scale that holds from one picture to the next is rasterised as drawn, for crisp text.
    meshes.clear();
    text.Populate(meshes, 1.05f, 1);
    EXPECT_GT(fonts.GlyphCount(), prepared);
}

TEST_F(TextTest, PreparingReachesHiddenCanvasesAndSkipsLineBreaks) {
    FontLibrary& fonts = FontLibrary::Shared();
    Text& text = MakeText({800, 200});
    text.SetFontSize(41);
    text.SetText("Qz\nQz");
    text.Owner().Parent()->SetActive(false);  // a whole canvas hidden, as the consent screens start
    const size_t before = fonts.GlyphCount();
    ui.PrepareText();
    EXPECT_EQ(fonts.GlyphCount(), before + 2) << "Q and z once each; the line break draws nothing";
}

TEST_F(TextTest, KoreanFallsBackToItsOwnFaceAndDrawsOutlinedGlyphs) {
    FontLibrary& fonts = FontLibrary::Shared();
    EXPECT_EQ(fonts.Glyph(U'A', 32).face, 0);
    EXPECT_EQ(fonts.Glyph(U'日', 32).face, 0);
    EXPECT_EQ(fonts.Glyph(U'한', 32).face, 1);
    EXPECT_GT(fonts.Glyph(U'한', 32).advance, 16);

    Text& text = MakeText({800, 200});
    text.SetFontSize(60);
    text.SetText("보석 <sprite=0>");
    text.SetSprites({Sprite(std::make_shared<qv::Image>(32, 16, 0xFFFFFFFFu))});
    text.SetOutline({0, 0, 0, 1}, 6);
    std::vector<UiMesh> meshes;
    text.Populate(meshes, 1, 1);
    size_t glyphQuads = 0, iconQuads = 0;
    for (auto& m : meshes) (m.image && m.image->Width() == 32 ? iconQuads : glyphQuads) += m.quads.size();
    EXPECT_EQ(glyphQuads, 4u);  // two glyphs, outline and fill
    EXPECT_EQ(iconQuads, 1u);
    // The outline pass is drawn first and is bigger than the fill.
    const UiQuad& outline = meshes[0].quads[0];
    const UiQuad& fill = meshes[0].quads[2];
    EXPECT_EQ(outline.color, Vec4(0, 0, 0, 1));
    EXPECT_GT(outline.corners[2].x - outline.corners[0].x, fill.corners[2].x - fill.corners[0].x + 8);
    // Icons are as wide as their aspect at one ascent tall.
    Text::Layout layout = text.LayOut(60, -1);
    EXPECT_NEAR(layout.placed.back().advance, layout.ascent * 2, 1e-3f);
}

TEST_F(TextTest, TheNormalStyleDrawsLighterFacesForLatinJapaneseAndKorean) {
    FontLibrary& fonts = FontLibrary::Shared();
    // Ink of a glyph's bitmap: a lighter face of the same design covers less.
    auto ink = [&](char32_t c, FontStyle style) {
        const AtlasGlyph& g = fonts.Raster(c, 80, 0, style);
        const int x0 = static_cast<int>(g.uvMin.x * g.page->Width() + 0.5f), y0 = static_cast<int>(g.uvMin.y * g.page->Height() + 0.5f);
        long sum = 0;
        for (int y = y0; y < y0 + static_cast<int>(g.size.y); ++y)
            for (int x = x0; x < x0 + static_cast<int>(g.size.x); ++x) sum += g.page->AlphaAt(x, y);
        return sum;
    };
    for (char32_t c : {U'A', U'日', U'한'}) EXPECT_LT(ink(c, FontStyle::Normal), ink(c, FontStyle::Bold) * 0.9) << static_cast<int>(c);
    EXPECT_EQ(fonts.Glyph(U'한', 32, FontStyle::Normal).face, 1);  // Korean still falls back, within its style

    Text& text = MakeText({800, 200});
    text.SetText("AB");
    std::vector<UiMesh> bold, normal;
    text.Populate(bold, 1, 1);
    text.SetFontStyle(FontStyle::Normal);
    text.Populate(normal, 1, 1);
    ASSERT_FALSE(bold.empty());
    ASSERT_FALSE(normal.empty());
    EXPECT_NE(bold[0].quads[0].uvs[0], normal[0].quads[0].uvs[0]) << "the text draws the other face's bitmaps";
}

TEST_F(TextTest, AGlyphsAtlasBoxIsRingedByClearTexels) {
    // Filtering at a quad's edge reads the texels around its box: anything but clear draws a line round the glyph.
    for (int outline : {0, 8}) {
        const AtlasGlyph& g = FontLibrary::Shared().Raster(U'4', 75, outline);
        ASSERT_TRUE(g.page);
        const int x0 = static_cast<int>(g.uvMin.x * g.page->Width() + 0.5f), y0 = static_cast<int>(g.uvMin.y * g.page->Height() + 0.5f);
        const int x1 = x0 + static_cast<int>(g.size.x), y1 = y0 + static_cast<int>(g.size.y);
        ASSERT_GT(x0, 0);
        ASSERT_GT(y0, 0);
        for (int x = x0 - 1; x <= x1; ++x)
            for (int y : {y0 - 1, y1}) ASSERT_EQ(g.page->AlphaAt(x, y), 0) << "outline " << outline << " at " << x << "," << y;
        for (int y = y0 - 1; y <= y1; ++y)
            for (int x : {x0 - 1, x1}) ASSERT_EQ(g.page->AlphaAt(x, y), 0) << "outline " << outline << " at " << x << "," << y;
    }
}

namespace {

/// A glyph's inked box, row by row, wherever the atlas keeps it.
std::vector<uint8_t> Bitmap(const AtlasGlyph& g) {
    std::vector<uint8_t> out;
    const int x0 = static_cast<int>(g.uvMin.x * g.page->Width() + 0.5f), y0 = static_cast<int>(g.uvMin.y * g.page->Height() + 0.5f);
    for (int y = 0; y < static_cast<int>(g.size.y); ++y)
        for (int x = 0; x < static_cast<int>(g.size.x); ++x) out.push_back(g.page->AlphaAt(x0 + x, y0 + y));
    return out;
}

}  // namespace

TEST_F(TextTest, AGrownAtlasKeepsOnlyWhatWasAskedForLatelyInFreshPages) {
    FontLibrary& fonts = FontLibrary::Shared();
    const std::vector<uint8_t> recent = Bitmap(fonts.Raster(U'A', 40, 3));
    const std::vector<uint8_t> old = Bitmap(fonts.Raster(U'M', 150, 0));
    // Sizes no text asks for again, short of the budget: nothing is compacted while levels come and go.
    for (int px = 151; fonts.PageCount() < FontLibrary::kPagesBeforeCompacting; ++px) fonts.Raster(U'M', px, 0);
    for (uint64_t level = 0; level < FontLibrary::kPeriodsKept; ++level) {
        EXPECT_FALSE(fonts.CompactIfGrown());
        fonts.Raster(U'A', 40, 3);  // drawn on every level
    }
    // This level's own sizes push it past the budget.
    const size_t glyphsBefore = fonts.GlyphCount();
    std::vector<std::vector<uint8_t>> current;
    for (int px = 100; fonts.PageCount() <= FontLibrary::kPagesBeforeCompacting; ++px)
        current.push_back(Bitmap(fonts.Raster(U'W', px, 0)));
    const size_t pagesBefore = fonts.PageCount();
    ASSERT_TRUE(fonts.CompactIfGrown());
    EXPECT_LT(fonts.PageCount(), pagesBefore / 2 + 1);
    EXPECT_LT(fonts.GlyphCount(), glyphsBefore);
    // What was asked for lately draws the same pixels from the fresh pages.
    const AtlasGlyph& a = fonts.Raster(U'A', 40, 3);
    EXPECT_EQ(Bitmap(a), recent);
    for (size_t i = 0; i < current.size(); ++i) ASSERT_EQ(Bitmap(fonts.Raster(U'W', 100 + static_cast<int>(i), 0)), current[i]) << i;
    // What went is rendered again when asked for, into the fresh pages.
    const size_t pagesAfter = fonts.PageCount();
    EXPECT_EQ(Bitmap(fonts.Raster(U'M', 150, 0)), old);
    EXPECT_LE(fonts.PageCount(), pagesAfter + 1);
    // Just compacted: the atlas must double before the next compaction.
    EXPECT_FALSE(fonts.CompactIfGrown());
}
