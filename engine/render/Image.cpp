/*
 * Allocates pixel storage, RGBA or alpha alone, and can free it again; a negative side becomes 0,
 * which gives an empty image.
 */
#include "engine/render/Image.h"

namespace qv {

Image::Image(int width, int height, uint32_t fillRgba)
    : _width(width < 0 ? 0 : width), _height(height < 0 ? 0 : height) {
    _pixels.resize(static_cast<size_t>(_width) * _height * 4);
    for (size_t i = 0; i < _pixels.size(); i += 4) {
        // Red sits in the top byte: a fill of 0xFF800040 gives the bytes 255, 128, 0, 64.
        _pixels[i + 0] = static_cast<uint8_t>(fillRgba >> 24);
        _pixels[i + 1] = static_cast<uint8_t>(fillRgba >> 16);
        _pixels[i + 2] = static_cast<uint8_t>(fillRgba >> 8);
        _pixels[i + 3] = static_cast<uint8_t>(fillRgba);
    }
}

Image Image::AlphaOnly(int width, int height, uint8_t fill) {
    Image image;
    image._width = width < 0 ? 0 : width;
    image._height = height < 0 ? 0 : height;
    image._channels = 1;
    image._pixels.assign(static_cast<size_t>(image._width) * image._height, fill);
    return image;
}

void Image::ReleasePixels() const {
    if (reloadFrom.empty() || _released) return;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(_pixels);
    _released = true;
}

}  // namespace qv
