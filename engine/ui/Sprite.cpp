/*
 * Turns a sprite's pixel rectangle into a size and texture coordinates; a rectangle without
 * positive width and height stands for the whole image.
 */
#include "engine/ui/Sprite.h"

namespace qv::ui {

Vec2 Sprite::Size() const {
    if (pixels.width > 0 && pixels.height > 0) return {pixels.width, pixels.height};
    if (image) return {static_cast<float>(image->Width()), static_cast<float>(image->Height())};
    return Vec2(0);
}

Vec2 Sprite::UvMin() const {
    if (!image || image->Empty() || pixels.width <= 0 || pixels.height <= 0) return Vec2(0);
    return {pixels.x / static_cast<float>(image->Width()), pixels.y / static_cast<float>(image->Height())};
}

Vec2 Sprite::UvMax() const {
    if (!image || image->Empty() || pixels.width <= 0 || pixels.height <= 0) return Vec2(1);
    // A 32 by 32 rectangle at (64, 0) in a 128 by 64 image ends at (0.75, 0.5).
    return {(pixels.x + pixels.width) / static_cast<float>(image->Width()),
            (pixels.y + pixels.height) / static_cast<float>(image->Height())};
}

}  // namespace qv::ui
