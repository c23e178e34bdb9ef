#pragma once
// A picture in memory: 8-bit RGBA rows, top row first, or rows of alpha alone (glyph pages, which draw white
// with that coverage). The renderer uploads an Image to a texture the first time it is drawn and again
// whenever Version() rises, so UI code can draw into images (glyph atlases, generated gradients) without
// touching the graphics API.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qv {

class Image {
public:
    Image() = default;
    Image(int width, int height, uint32_t fillRgba = 0);
    /// An image of alpha alone, a quarter of the memory of RGBA.
    static Image AlphaOnly(int width, int height, uint8_t fill = 0);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width == 0 || _height == 0; }
    /// Bytes a pixel: 4 (RGBA), or 1 for an image of alpha alone.
    int Channels() const { return _channels; }
    bool IsAlphaOnly() const { return _channels == 1; }
    /// The bytes, Width() * Height() * Channels(), top row first.
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    std::vector<uint8_t>& MutablePixels() {
        ++_version;
        return _pixels;
    }
    /// For an image only renderers read (the interface's sprites, read from a file): the renderer frees the
    /// pixels once its texture holds them, and a renderer that must upload them again (another renderer, or
    /// a screen that crosses the size where sprites are halved) reads them back from this file. Empty: the
    /// pixels stay in memory.
    std::string reloadFrom;
    /// Frees the pixels of an image that names `reloadFrom` (nothing otherwise); its size stays.
    void ReleasePixels() const;
    /// True once ReleasePixels freed them: Pixels() is then empty, and the file holds them.
    bool PixelsReleased() const { return _released; }
    /// The pixel's Channels() bytes.
    uint8_t* PixelAt(int x, int y) { return &_pixels[(static_cast<size_t>(y) * _width + x) * _channels]; }
    const uint8_t* PixelAt(int x, int y) const { return &_pixels[(static_cast<size_t>(y) * _width + x) * _channels]; }
    /// The pixel's alpha, whichever the layout.
    uint8_t AlphaAt(int x, int y) const { return PixelAt(x, y)[_channels - 1]; }
    /// Marks the pixels changed after writing through PixelAt.
    void Touch() { ++_version; }
    uint64_t Version() const { return _version; }
    /// A name for messages and for finding the asset again ("ui/button_green").
    std::string name;
    /// Nearest-neighbour sampling instead of linear (pixel fonts, masks).
    bool nearest = false;
    /// Drawn for the 1080 x 1920 reference screen (sprites): on a screen half that size or less, the
    /// renderer keeps half the texels a side, averaged, which is all such a screen shows of it.
    bool referenceScale = false;

private:
    int _width = 0, _height = 0;
    int _channels = 4;
    // Mutable for ReleasePixels alone: freeing them changes no pixel that anyone sees.
    mutable std::vector<uint8_t> _pixels;
    mutable bool _released = false;
    uint64_t _version = 1;
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace qv
