#include "engine/ui/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <tuple>

namespace qv::ui {

namespace {
// Two faces a style, primary first; the style's faces start at style x kFacesPerStyle.
constexpr const char* kFacePaths[] = {
    "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf",       // M PLUS 2 Black
    "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf",  // NanumSquareRound Bold
    "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf",        // M PLUS 2 Bold
    "/usr/share/fonts/truetype/nanum/NanumSquareRoundR.ttf",  // NanumSquareRound Regular
};
constexpr int kFacesPerStyle = 2;
constexpr int kFaceCount = 4;
int FirstFace(FontStyle style) { return style == FontStyle::Normal ? kFacesPerStyle : 0; }
constexpr int kPageSize = 512;  // a small screen's glyphs fill one or two; a larger one's, a few more
// Clear pixels around each glyph: multisampled edges sample up to a pixel past a quad, and linear filtering
// one more, so a narrower gap shows the neighbouring glyph as a faint line.
constexpr int kPadding = 3;
constexpr int kMaxPx = FontLibrary::kMaxPixelSize;

std::unique_ptr<FontLibrary> gShared;

/// A face's file mapped read-only. Through a file stream every glyph the face loads (for its metrics, its
/// kerning, its bitmap) costs a seek and a read of the file; from memory it costs a copy, and the pages the
/// faces touch stay shared with the file cache.
class MappedFile {
public:
    explicit MappedFile(const char* path) {
        const int fd = open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        if (fstat(fd, &st) == 0 && st.st_size > 0) {
            void* data = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (data != MAP_FAILED) _data = data, _size = static_cast<size_t>(st.st_size);
        }
        close(fd);
    }
    ~MappedFile() {
        if (_data) munmap(_data, _size);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /// A stream over the mapping, or null where the file could not be mapped.
    SDL_RWops* Stream() const { return _data ? SDL_RWFromConstMem(_data, static_cast<int>(_size)) : nullptr; }

private:
    void* _data = nullptr;
    size_t _size = 0;
};
}  // namespace

struct FontLibrary::Impl {
    /// One open font a face, switched to the size and outline asked for. A font opened for every size and
    /// outline holds its own copy of the face's tables: for these large faces that was over a megabyte each.
    struct OpenFace {
        std::unique_ptr<MappedFile> file;  // outlives the font opened over it
        TTF_Font* font = nullptr;
        int px = 0, outline = 0;
    };
    std::array<OpenFace, kFaceCount> faces{};
    // Metrics by size: laying out a text asks for them glyph by glyph, and switching the font's size is not free.
    std::map<std::tuple<int, int>, std::array<int, 3>> lines;  // face, px -> ascent, descent, line skip
    std::map<std::tuple<int, char32_t, int>, std::array<int, 5>> metrics;  // face, c, px -> min x, max x, min y, max y, advance
    std::map<std::tuple<int, char32_t, char32_t, int>, int> kerning;
    std::map<std::tuple<char32_t, int, int>, int> faceFor;  // c, px, first face -> face
    /// A glyph and the period (between calls to CompactIfGrown) it was last asked for in.
    struct Entry {
        AtlasGlyph glyph;
        uint64_t used = 0;
    };
    std::map<std::tuple<char32_t, int, int, int>, Entry> glyphs;  // c, px, outline, first face
    std::vector<std::shared_ptr<Image>> pages;
    uint64_t period = 0;        // calls to CompactIfGrown so far
    size_t pagesCompacted = 0;  // pages the last compaction left
    std::shared_ptr<Image> shelfPage;  // the page new glyphs are shelved in
    int shelfX = 0, shelfY = 0, shelfHeight = 0;

    ~Impl() {
        for (auto& face : faces)
            if (face.font) TTF_CloseFont(face.font);
    }

    TTF_Font* Font(int face, int px, int outline) {
        px = std::clamp(px, 1, kMaxPx);
        OpenFace& open = faces[static_cast<size_t>(face)];
        if (!open.font) {
            open.file = std::make_unique<MappedFile>(kFacePaths[face]);
            // A file that cannot be mapped is read as a stream.
            SDL_RWops* stream = open.file->Stream();
            open.font = stream ? TTF_OpenFontRW(stream, 1, px) : TTF_OpenFont(kFacePaths[face], px);
            if (!open.font) throw std::runtime_error(fmt::format("font {}: {}", kFacePaths[face], TTF_GetError()));
            TTF_SetFontHinting(open.font, TTF_HINTING_LIGHT);
            open.px = px;
        }
        if (open.px != px) {
            if (TTF_SetFontSize(open.font, px) != 0)
                throw std::runtime_error(fmt::format("font {} at {} px: {}", kFacePaths[face], px, TTF_GetError()));
            open.px = px;
        }
        if (open.outline != outline) {
            TTF_SetFontOutline(open.font, outline);
            open.outline = outline;
        }
        return open.font;
    }

    const std::array<int, 3>& Lines(int face, int px) {
        px = std::clamp(px, 1, kMaxPx);
        auto key = std::make_tuple(face, px);
        if (auto it = lines.find(key); it != lines.end()) return it->second;
        TTF_Font* font = Font(face, px, 0);
        return lines[key] = {TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontLineSkip(font)};
    }

    const std::array<int, 5>& Metrics(int face, char32_t c, int px) {
        px = std::clamp(px, 1, kMaxPx);
        auto key = std::make_tuple(face, c, px);
        if (auto it = metrics.find(key); it != metrics.end()) return it->second;
        std::array<int, 5> m{};
        TTF_GlyphMetrics32(Font(face, px, 0), c, &m[0], &m[1], &m[2], &m[3], &m[4]);
        return metrics[key] = m;
    }

    int FaceFor(char32_t c, int px, int first) {
        auto key = std::make_tuple(c, std::clamp(px, 1, kMaxPx), first);
        if (auto it = faceFor.find(key); it != faceFor.end()) return it->second;
        int found = first;
        for (int face = first; face < first + kFacesPerStyle; ++face)
            if (TTF_GlyphIsProvided32(Font(face, px, 0), c)) {
                found = face;
                break;
            }
        return faceFor[key] = found;
    }

    /// A new page, of coverage alone and clear: filtering at a glyph's edge reads its padding, which must add
    /// nothing.
    std::shared_ptr<Image> NewPage(int side) {
        auto page = std::make_shared<Image>(Image::AlphaOnly(side, side));
        page->name = fmt::format("ui/glyphs{}", pages.size());
        pages.push_back(page);
        return page;
    }

    /// Finds room for a w x h bitmap; returns the page and the top-left pixel. A bitmap too large for a shared
    /// page gets a page of its own.
    std::pair<std::shared_ptr<Image>, IVec2> Allocate(int w, int h) {
        if (std::max(w, h) + 2 * kPadding > kPageSize) {
            int side = kPageSize;
            while (side < std::max(w, h) + 2 * kPadding) side *= 2;
            return {NewPage(side), IVec2(kPadding)};
        }
        if (!shelfPage || shelfX + w + kPadding > kPageSize) {
            shelfX = kPadding;
            shelfY += shelfHeight + kPadding;
            shelfHeight = 0;
        }
        if (!shelfPage || shelfY + h + kPadding > kPageSize) {
            shelfPage = NewPage(kPageSize);
            shelfX = shelfY = kPadding;
            shelfHeight = 0;
        }
        IVec2 at{shelfX, shelfY};
        shelfX += w + kPadding;
        shelfHeight = std::max(shelfHeight, h);
        return {shelfPage, at};
    }

    /// Moves the glyphs asked for in the last kPeriodsKept periods into fresh pages, copying their bitmaps, and
    /// lets the rest go; the old pages live on only while a draw list still holds them.
    void Compact() {
        std::vector<std::pair<const std::tuple<char32_t, int, int, int>*, Entry*>> kept;
        for (auto it = glyphs.begin(); it != glyphs.end();) {
            if (it->second.used + FontLibrary::kPeriodsKept <= period && it->second.glyph.page) {
                it = glyphs.erase(it);
            } else {
                if (it->second.glyph.page) kept.emplace_back(&it->first, &it->second);
                ++it;
            }
        }
        // Tallest first: shelves then waste little height.
        std::stable_sort(kept.begin(), kept.end(),
                         [](const auto& a, const auto& b) { return a.second->glyph.size.y > b.second->glyph.size.y; });
        std::vector<std::shared_ptr<Image>> old = std::move(pages);
        pages.clear();
        shelfPage.reset();
        shelfX = shelfY = shelfHeight = 0;
        for (auto& [key, entry] : kept) {
            AtlasGlyph& g = entry->glyph;
            const Image& from = *g.page;
            const IVec2 size(g.size), at0(g.uvMin * static_cast<float>(from.Width()) + 0.5f);
            auto [page, at] = Allocate(size.x, size.y);
            for (int y = 0; y < size.y; ++y)
                std::copy_n(from.PixelAt(at0.x, at0.y + y), size.x, page->PixelAt(at.x, at.y + y));
            g.page = page;
            g.uvMin = Vec2(at) / static_cast<float>(page->Width());
            g.uvMax = Vec2(at + size) / static_cast<float>(page->Width());
        }
        for (auto& page : pages) page->Touch();
        pagesCompacted = pages.size();
    }

    /// Renders one glyph and copies its inked pixels into the atlas.
    AtlasGlyph Render(char32_t c, int px, int outline, int first) {
        int face = FaceFor(c, px, first);
        TTF_Font* font = Font(face, px, outline);
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
        if (!rendered) return {};
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!surface) return {};
        // The inked box: bitmaps carry the whole line height and some empty columns.
        auto alphaAt = [&](int x, int y) {
            return static_cast<const uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
        };
        int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                if (alphaAt(x, y)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        AtlasGlyph g;
        if (x1 >= 0) {
            int w = x1 - x0 + 1, h = y1 - y0 + 1;
            auto [page, at] = Allocate(w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    *page->PixelAt(at.x + x, at.y + y) = alphaAt(x0 + x, y0 + y);
                }
            page->Touch();
            g.page = page;
            g.uvMin = Vec2(at) / static_cast<float>(page->Width());
            g.uvMax = Vec2(at + IVec2(w, h)) / static_cast<float>(page->Width());
            g.size = {w, h};
            // The surface's top row is the face's ascent line (raised by the outline), its left column the pen
            // (moved left by the outline, and by any overhang to the left).
            const int minx = Metrics(face, c, px)[0];
            float left = static_cast<float>(std::min(minx, 0) - outline);
            float top = static_cast<float>(Lines(face, px)[0] + outline);
            g.offset = {left + static_cast<float>(x0), top - static_cast<float>(y1 + 1)};
        }
        SDL_FreeSurface(surface);
        return g;
    }
};

FontLibrary::FontLibrary() : _impl(std::make_unique<Impl>()) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(fmt::format("text: {}", TTF_GetError()));
}

FontLibrary::~FontLibrary() = default;

FontLibrary& FontLibrary::Shared() {
    static uint64_t made = 0;
    if (!gShared) {
        gShared.reset(new FontLibrary());
        gShared->_serial = ++made;
    }
    return *gShared;
}

void FontLibrary::Reset() { gShared.reset(); }

float FontLibrary::Ascent(int px, FontStyle style) { return static_cast<float>(_impl->Lines(FirstFace(style), px)[0]); }
float FontLibrary::Descent(int px, FontStyle style) { return static_cast<float>(-_impl->Lines(FirstFace(style), px)[1]); }
float FontLibrary::LineHeight(int px, FontStyle style) { return static_cast<float>(_impl->Lines(FirstFace(style), px)[2]); }

GlyphInfo FontLibrary::Glyph(char32_t c, int px, FontStyle style) {
    const int first = FirstFace(style);
    int face = _impl->FaceFor(c, px, first);
    return {static_cast<float>(_impl->Metrics(face, c, px)[4]), face - first};
}

float FontLibrary::Kerning(char32_t a, char32_t b, int px, FontStyle style) {
    const int first = FirstFace(style);
    int fa = _impl->FaceFor(a, px, first);
    if (fa != _impl->FaceFor(b, px, first)) return 0;
    px = std::clamp(px, 1, kMaxPx);
    auto key = std::make_tuple(fa, a, b, px);
    if (auto it = _impl->kerning.find(key); it != _impl->kerning.end()) return static_cast<float>(it->second);
    const int k = TTF_GetFontKerningSizeGlyphs32(_impl->Font(fa, px, 0), a, b);
    return static_cast<float>(_impl->kerning[key] = k);
}

const AtlasGlyph& FontLibrary::Raster(char32_t c, int px, int outlinePx, FontStyle style) {
    px = std::clamp(px, 1, kMaxPx);
    outlinePx = std::clamp(outlinePx, 0, px);
    const int first = FirstFace(style);
    auto key = std::make_tuple(c, px, outlinePx, first);
    auto it = _impl->glyphs.find(key);
    if (it == _impl->glyphs.end()) it = _impl->glyphs.emplace(key, Impl::Entry{_impl->Render(c, px, outlinePx, first)}).first;
    it->second.used = _impl->period;
    return it->second.glyph;
}

bool FontLibrary::CompactIfGrown() {
    Impl& impl = *_impl;
    const bool grown = impl.pages.size() > std::max(kPagesBeforeCompacting, 2 * impl.pagesCompacted);
    if (grown) impl.Compact();
    ++impl.period;
    return grown;
}

void FontLibrary::CompactSharedIfGrown() {
    if (gShared) gShared->CompactIfGrown();
}

size_t FontLibrary::PageCount() const { return _impl->pages.size(); }
size_t FontLibrary::GlyphCount() const { return _impl->glyphs.size(); }

}  // namespace qv::ui
