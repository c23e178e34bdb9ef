/*
 * Turns hex colour text into floats, checking its length and each digit, then undoes the sRGB
 * curve on the three colour channels.
 */
#include "game/gameplay/effects/ColorText.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Game {
namespace {

// Gives -1 for a character that is no hex digit, which ParseColor turns into an exception.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float ToLinear(float s) { return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f); }

}  // namespace

qv::Vec4 ParseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        throw std::invalid_argument("colour '" + std::string(text) + "' is not #rrggbb or #rrggbbaa");
    // Alpha starts at 1 because seven characters fill just three channels. In "#ff8000" the 80 is
    // 128, or 0.502, and about 0.216 once linear.
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        const int hi = Hex(text[1 + 2 * i]), lo = Hex(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("colour '" + std::string(text) + "' is not #rrggbb hex");
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {ToLinear(channels[0]), ToLinear(channels[1]), ToLinear(channels[2]), channels[3]};
}

}  // namespace Game
