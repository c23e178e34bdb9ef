#include "framework/extensions/ZelmoColorUtil.h"

#include <algorithm>
#include <cmath>

namespace Zelmo::ZelmoColorUtil {

float Frac(float v) { return v - std::floor(v); }

float Fmod(float a, float b) {
    float sign = a > 0 ? 1.0f : (a < 0 ? -1.0f : 0.0f);
    return sign * std::fabs(b) * Frac(std::fabs(a / b));
}

HSV ToHSV(qv::Vec4 c) {
    float max = std::max({c.r, c.g, c.b});
    float min = std::min({c.r, c.g, c.b});
    float delta = max - min;
    if (max <= 0) return {};
    float hue = 0;
    if (delta != 0) {
        if (c.r == max) hue = (c.g - c.b) / delta;
        else if (c.g == max) hue = (c.b - c.r) / delta + 2;
        else hue = (c.r - c.g) / delta + 4;
        hue /= 6;
        if (hue < 0) hue += 1;
        if (hue > 1) hue -= 1;
    }
    return {hue, delta / max, max};
}

qv::Vec4 ToRGB(HSV hsv) {
    float v = hsv.Highlight, s = hsv.Saturation;
    if (s == 0) return {v, v, v, 1};
    // Frac, not the sign-keeping Fmod: a negative hue from AddHue wraps round the circle.
    // A hue a hair below a whole turn rounds Frac up to 1, which would pick the sixth sector's formula at its
    // far end (magenta for red); a hue that is not a number has no sector at all. Both read as hue 0.
    float h6 = std::isfinite(hsv.Hue) ? Frac(hsv.Hue) * 6 : 0;
    if (h6 >= 6) h6 = 0;
    float i = std::floor(h6);
    float f = h6 - i;
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (static_cast<int>(i)) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

float GetHue(qv::Vec4 c) { return ToHSV(c).Hue; }
float GetSaturation(qv::Vec4 c) { return ToHSV(c).Saturation; }
float GetHighlight(qv::Vec4 c) { return ToHSV(c).Highlight; }

qv::Vec4 SetHue(qv::Vec4 c, float value) {
    HSV h = ToHSV(c);
    h.Hue = value;
    return ToRGB(h);
}
qv::Vec4 SetSaturation(qv::Vec4 c, float value) {
    HSV h = ToHSV(c);
    h.Saturation = value;
    return ToRGB(h);
}
qv::Vec4 SetHighlight(qv::Vec4 c, float value) {
    HSV h = ToHSV(c);
    h.Highlight = value;
    return ToRGB(h);
}
qv::Vec4 AddHue(qv::Vec4 c, float value) {
    HSV h = ToHSV(c);
    h.Hue += value;
    return ToRGB(h);
}
qv::Vec4 AddSaturation(qv::Vec4 c, float value) {
    HSV h = ToHSV(c);
    h.Saturation += value;
    return ToRGB(h);
}
qv::Vec4 AddHighlight(qv::Vec4 c, float value) {
    HSV h = ToHSV(c);
    h.Highlight += value;
    return ToRGB(h);
}

qv::Vec4 SetHSV(qv::Vec4 c, float hue, float saturation, float highlight) {
    HSV h = ToHSV(c);
    h.Hue *= qv::Clamp01(hue);
    h.Saturation *= qv::Clamp01(saturation);
    h.Highlight *= qv::Clamp01(highlight);
    return ToRGB(h);
}

}  // namespace Zelmo::ZelmoColorUtil
