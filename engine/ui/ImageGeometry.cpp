#include "engine/ui/ImageGeometry.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qv::ui {

namespace {
/// Texture coordinate of a point of `rect`, mapped linearly onto the sprite's sub-rectangle.
struct UvMap {
    UiRect rect;
    Vec2 uvMin, uvMax;  // uvMin at the top left
    Vec2 operator()(Vec2 p) const {
        Vec2 t{rect.width == 0 ? 0 : (p.x - rect.x) / rect.width, rect.height == 0 ? 0 : (p.y - rect.y) / rect.height};
        return {Lerp(uvMin.x, uvMax.x, t.x), Lerp(uvMax.y, uvMin.y, t.y)};
    }
};

void AddBox(std::vector<UiQuad>& out, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, Vec4 color) {
    // uvLo is at the box's bottom left, uvHi at its top right.
    UiQuad q;
    q.corners[0] = lo, q.corners[1] = {hi.x, lo.y}, q.corners[2] = hi, q.corners[3] = {lo.x, hi.y};
    q.uvs[0] = uvLo, q.uvs[1] = {uvHi.x, uvLo.y}, q.uvs[2] = uvHi, q.uvs[3] = {uvLo.x, uvHi.y};
    q.color = color;
    out.push_back(q);
}

/// Where the ray from the rectangle's centre at `angle` (radians clockwise from up) leaves it.
Vec2 Boundary(const UiRect& r, float angle) {
    Vec2 c = RectCenter(r);
    Vec2 d{std::sin(angle), std::cos(angle)};
    float tx = std::fabs(d.x) < 1e-6f ? INFINITY : r.width * 0.5f / std::fabs(d.x);
    float ty = std::fabs(d.y) < 1e-6f ? INFINITY : r.height * 0.5f / std::fabs(d.y);
    return c + d * std::min(tx, ty);
}
}  // namespace

void SimpleQuads(std::vector<UiQuad>& out, const UiRect& rect, const Sprite& sprite, Vec4 color) {
    Vec2 uvMin = sprite.UvMin(), uvMax = sprite.UvMax();
    AddBox(out, RectMin(rect), RectMax(rect), {uvMin.x, uvMax.y}, {uvMax.x, uvMin.y}, color);
}

void SlicedQuads(std::vector<UiQuad>& out, const UiRect& rect, const Sprite& sprite, float borderScale, Vec4 color) {
    Vec4 b = sprite.border * borderScale;  // left, bottom, right, top in canvas units
    if (b.x + b.z > rect.width && b.x + b.z > 0) {
        float k = rect.width / (b.x + b.z);
        b.x *= k, b.z *= k;
    }
    if (b.y + b.w > rect.height && b.y + b.w > 0) {
        float k = rect.height / (b.y + b.w);
        b.y *= k, b.w *= k;
    }
    Vec2 uvMin = sprite.UvMin(), uvMax = sprite.UvMax();
    Vec2 px = sprite.image && !sprite.image->Empty()
                  ? Vec2(1.0f / sprite.image->Width(), 1.0f / sprite.image->Height())
                  : Vec2(0);
    std::array<float, 4> xs{rect.x, rect.x + b.x, rect.x + rect.width - b.z, rect.x + rect.width};
    std::array<float, 4> ys{rect.y, rect.y + b.y, rect.y + rect.height - b.w, rect.y + rect.height};
    std::array<float, 4> us{uvMin.x, uvMin.x + sprite.border.x * px.x, uvMax.x - sprite.border.z * px.x, uvMax.x};
    // v runs down the image: the bottom row of the box is the sprite's bottom (uvMax.y).
    std::array<float, 4> vs{uvMax.y, uvMax.y - sprite.border.y * px.y, uvMin.y + sprite.border.w * px.y, uvMin.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            AddBox(out, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color);
        }
}

void FilledQuads(std::vector<UiQuad>& out, const UiRect& rect, const Sprite& sprite, FillMethod method, int origin,
                 bool clockwise, float amount, Vec4 color) {
    amount = Clamp01(amount);
    if (amount <= 0) return;
    UvMap uv{rect, sprite.UvMin(), sprite.UvMax()};
    Vec2 lo = RectMin(rect), hi = RectMax(rect);
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        int axis = method == FillMethod::Horizontal ? 0 : 1;
        float span = (hi[axis] - lo[axis]) * amount;
        if (origin == 1) lo[axis] = hi[axis] - span;
        else hi[axis] = lo[axis] + span;
        AddBox(out, lo, hi, uv(lo), uv(hi), color);
        return;
    }
    // Radial: a fan from the centre over the swept angle, through the corners it passes.
    float start = static_cast<float>((origin % 4 + 4) % 4) * kPi * 0.5f;
    float sweep = amount * 2 * kPi * (clockwise ? 1.0f : -1.0f);
    float cornerAngle = std::atan2(rect.width, rect.height);  // top-right corner, clockwise from up
    std::array<float, 4> corners{cornerAngle, kPi - cornerAngle, kPi + cornerAngle, 2 * kPi - cornerAngle};
    std::vector<float> angles{start};
    float end = start + sweep;
    // Corners strictly inside the sweep, in sweep order, over up to two turns' worth of candidates.
    std::vector<float> inside;
    for (int turn = -1; turn <= 2; ++turn)
        for (float c : corners) {
            float a = c + static_cast<float>(turn) * 2 * kPi;
            if (clockwise ? (a > start && a < end) : (a < start && a > end)) inside.push_back(a);
        }
    std::sort(inside.begin(), inside.end());
    if (!clockwise) std::reverse(inside.begin(), inside.end());
    angles.insert(angles.end(), inside.begin(), inside.end());
    angles.push_back(end);
    Vec2 c = RectCenter(rect);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vec2 a = Boundary(rect, angles[i]), b = Boundary(rect, angles[i + 1]);
        if (!clockwise) std::swap(a, b);  // keep every triangle clockwise
        UiQuad q;
        q.corners[0] = c, q.corners[1] = b, q.corners[2] = a, q.corners[3] = a;
        for (int k = 0; k < 4; ++k) q.uvs[k] = uv(q.corners[k]);
        q.color = color;
        out.push_back(q);
    }
}

UiRect FitAspect(const UiRect& rect, float aspect) {
    if (!(aspect > 0) || rect.height <= 0) return rect;
    float w = rect.width, h = rect.height;
    if (w / h > aspect) w = h * aspect;
    else h = w / aspect;
    return {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
}

}  // namespace qv::ui
