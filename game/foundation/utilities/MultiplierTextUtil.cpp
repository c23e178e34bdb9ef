#include "game/foundation/utilities/MultiplierTextUtil.h"

#include "engine/math/Math.h"

#include <fmt/format.h>

#include <array>

namespace Game::MultiplierTextUtil {

namespace {
std::string Format(int64_t tenths) { return fmt::format("X{}.{}", tenths / 10, tenths % 10); }

const std::array<std::string, kCachedTexts>& Cache() {
    static const std::array<std::string, kCachedTexts> cache = [] {
        std::array<std::string, kCachedTexts> texts;
        for (int i = 0; i < kCachedTexts; ++i) texts[static_cast<size_t>(i)] = Format(i);
        return texts;
    }();
    return cache;
}
}  // namespace

const std::string& ToMultiplierString(float multiplier) {
    // Scaled in float, as the walls compute it: 1.35f * 10 is exactly 13.5 and rounds to 14.
    const float scaled = multiplier * 10.0f;
    const int64_t tenths = qv::RoundToLong(scaled);
    if (tenths < 0) return Cache()[0];
    if (tenths < kCachedTexts) return Cache()[static_cast<size_t>(tenths)];
    // Above the cache: made anew, kept per thread until the next call.
    thread_local std::string text;
    text = Format(tenths);
    return text;
}

}  // namespace Game::MultiplierTextUtil
