#pragma once
// The quads of simple, 9-sliced and filled images, in the element's own space.
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace qv::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// The whole sprite stretched over `rect`.
void SimpleQuads(std::vector<UiQuad>& out, const UiRect& rect, const Sprite& sprite, Vec4 color);
/// Corners keep their size (sprite border pixels times `borderScale` canvas units), edges stretch along one
/// axis, the centre along both. Borders that do not fit are shrunk together so that they meet; nine quads at most
/// (slices of zero width are skipped).
void SlicedQuads(std::vector<UiQuad>& out, const UiRect& rect, const Sprite& sprite, float borderScale, Vec4 color);
/// The part of the sprite shown at `amount` (0..1). Horizontal starts at the left (origin 0) or right (1);
/// vertical at the bottom (0) or top (1); radial at the top (0), right (1), bottom (2) or left (3), turning
/// clockwise or not.
void FilledQuads(std::vector<UiQuad>& out, const UiRect& rect, const Sprite& sprite, FillMethod method, int origin,
                 bool clockwise, float amount, Vec4 color);
/// The largest rectangle of `aspect` (width / height) centred in `rect`.
UiRect FitAspect(const UiRect& rect, float aspect);

}  // namespace qv::ui
