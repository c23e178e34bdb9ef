#pragma once
// Clips the drawing and hits of its element's descendants to its rectangle (axis-aligned). ScrollRect clips
// the same way by itself.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace qv::ui {

class RectMask : public Component {};

}  // namespace qv::ui
