#pragma once
// Colours (r, g, b, a in 0..1) to and from hue, saturation and value. Every colour these make is opaque.
//
//     qv::Vec4 pink = Zelmo::ZelmoColorUtil::SetSaturation(red, 0.4f);
#include "engine/math/Math.h"

namespace Zelmo::ZelmoColorUtil {

struct HSV {
    float Hue = 0;         // 0..1 round the colour circle
    float Saturation = 0;  // 0..1
    float Highlight = 0;   // the value: 0..1
};

HSV ToHSV(qv::Vec4 color);
/// Alpha is always 1. Hues outside 0..1 wrap round the colour circle.
qv::Vec4 ToRGB(HSV hsv);
float GetHue(qv::Vec4 color);
float GetSaturation(qv::Vec4 color);
float GetHighlight(qv::Vec4 color);
qv::Vec4 SetHue(qv::Vec4 color, float value);
qv::Vec4 SetSaturation(qv::Vec4 color, float value);
qv::Vec4 SetHighlight(qv::Vec4 color, float value);
qv::Vec4 AddHue(qv::Vec4 color, float value);
qv::Vec4 AddSaturation(qv::Vec4 color, float value);
qv::Vec4 AddHighlight(qv::Vec4 color, float value);
/// Scales the colour's hue, saturation and value by the three factors, each clamped to 0..1.
qv::Vec4 SetHSV(qv::Vec4 color, float hue, float saturation, float highlight);
/// sign(a) * |b| * frac(|a / b|): a remainder that keeps the sign of a.
float Fmod(float a, float b);
/// v - floor(v).
float Frac(float v);

}  // namespace Zelmo::ZelmoColorUtil
