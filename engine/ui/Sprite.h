#pragma once
// A sprite: a rectangle of an image, with optional 9-slice borders.
#include "engine/render/Image.h"
#include "engine/render/UiDrawList.h"

namespace qv::ui {

struct Sprite {
    ImagePtr image;
    /// Pixels of the image, origin at the image's top left. A zero size means the whole image.
    UiRect pixels;
    /// 9-slice borders in image pixels: left, bottom, right, top. Borders wider than the sprite are scaled down
    /// together so that they meet.
    Vec4 border{0};

    Sprite() = default;
    Sprite(ImagePtr img) : image(std::move(img)) {}  // NOLINT: an image is a whole-image sprite
    Sprite(ImagePtr img, UiRect px, Vec4 slices = Vec4(0)) : image(std::move(img)), pixels(px), border(slices) {}

    /// Width and height in pixels (the sub-rectangle, or the whole image).
    Vec2 Size() const;
    /// Texture coordinates of the sub-rectangle: min (left, top) and max (right, bottom), v = 0 at the top row.
    Vec2 UvMin() const;
    Vec2 UvMax() const;
    bool HasBorder() const { return border != Vec4(0); }
};

}  // namespace qv::ui
