#pragma once
// Authored settings of a sky-background texture: a colour gradient from the bottom of the sky to its top and
// adjustments applied over it. Kept as data for the artists' texture tool; the game does not read it.
#include "engine/math/Math.h"

#include <vector>

namespace Zelmo {

/// Colour keys at positions 0..1, blended linearly; before the first and after the last the end colours hold.
struct ColorGradient {
    struct Key {
        float time = 0;
        qv::Vec4 color{1};
    };
    std::vector<Key> keys;  // ascending by time

    qv::Vec4 Evaluate(float t) const {
        if (keys.empty()) return qv::Vec4(1);
        if (t <= keys.front().time) return keys.front().color;
        for (size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].time) {
                float span = keys[i].time - keys[i - 1].time;
                float k = span > 0 ? (t - keys[i - 1].time) / span : 1;
                return keys[i - 1].color + (keys[i].color - keys[i - 1].color) * k;
            }
        return keys.back().color;
    }
};

struct GradientObject {
    ColorGradient gradient;
    float Hue = 0;         // turn of the colour circle, 0..1
    float Saturation = 0;  // added, -1..1
    float Brightness = 0;  // added, -1..1
    float RedOffset = 0, GreenOffset = 0, BlueOffset = 0;
    qv::IVec2 TextureSize{0};  // pixels
};

}  // namespace Zelmo
