#pragma once
// The size of the advertising banner on a screen, for the banner itself and for the interface that keeps
// its buttons clear of it.
//
//     const qv::Vec2 banner = qv::platform::BannerPixels(screen);   // 1080 x 160 on a 1080 x 1920 phone
//
// A phone banner keeps its proportions whatever the window: its height is set by the screen's short side
// (160 of every 1080 pixels) and its width is the short side, centred at the bottom. On a portrait phone it
// spans the width; a landscape window gets a banner of the same size as the phone turned round would, never
// a strip that grows with the width.
#include "engine/math/Math.h"

#include <algorithm>

namespace qv::platform {

/// Height of the banner for each pixel of the screen's short side.
inline constexpr float kBannerHeightPerShortSide = 160.0f / 1080.0f;

inline Vec2 BannerPixels(IVec2 screen) {
    const float shortSide = static_cast<float>(std::max(0, std::min(screen.x, screen.y)));
    return {shortSide, std::round(shortSide * kBannerHeightPerShortSide)};
}

}  // namespace qv::platform
