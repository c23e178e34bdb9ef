#pragma once
// Colours written in settings as sRGB text ("#ffb23e"), read into the linear light the renderer works in.
#include "engine/math/Math.h"

#include <string_view>

namespace Game {

/// "#rrggbb" or "#rrggbbaa" to linear RGBA (alpha stays linear). Throws std::invalid_argument naming the text.
qv::Vec4 ParseColor(std::string_view text);
/// The same, without alpha.
inline qv::Vec3 ParseColor3(std::string_view text) { return qv::Vec3(ParseColor(text)); }

}  // namespace Game
