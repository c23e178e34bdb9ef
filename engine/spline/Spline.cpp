/*
 * Turns control points into a curve sampled at even steps of length, then answers position,
 * direction and nearest-point queries from those samples. The constructor drops repeated points,
 * traces a dense polyline, resamples it and derives a forward for each sample. Distance queries
 * clamp or wrap their input and divide it by _spacing to find the sample, which works only because
 * the steps are even. Percent runs from 0 to 1 along _length.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Centripetal Catmull-Rom (alpha 0.5) between p1 and p2: no cusps or self-loops where points bunch up.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    auto knot = [](Vec3 a, Vec3 b, float k) {
        // Knots advance by the square root of the distance, so points 4 apart are 2 knots apart.
        // The floor keeps coinciding points from causing a division by zero below.
        float d = std::sqrt(glm::length(b - a));
        return k + (d < 1e-4f ? 1e-4f : d);
    };
    float t0 = 0, t1 = knot(p0, p1, t0), t2 = knot(p1, p2, t1), t3 = knot(p2, p3, t2);
    float u = Lerp(t1, t2, t);
    // Three rounds of linear blending: four points give a1 to a3, those give b1 and b2, and those
    // give the result. At t = 0 it comes out as p1, at t = 1 as p2.
    Vec3 a1 = p0 * ((t1 - u) / (t1 - t0)) + p1 * ((u - t0) / (t1 - t0));
    Vec3 a2 = p1 * ((t2 - u) / (t2 - t1)) + p2 * ((u - t1) / (t2 - t1));
    Vec3 a3 = p2 * ((t3 - u) / (t3 - t2)) + p3 * ((u - t2) / (t3 - t2));
    Vec3 b1 = a1 * ((t2 - u) / (t2 - t0)) + a2 * ((u - t0) / (t2 - t0));
    Vec3 b2 = a2 * ((t3 - u) / (t3 - t1)) + a3 * ((u - t1) / (t3 - t1));
    return b1 * ((t2 - u) / (t2 - t1)) + b2 * ((u - t1) / (t2 - t1));
}

}  // namespace

Spline::Spline(std::vector<Vec3> controlPoints) : Spline(std::move(controlPoints), Options{}) {}

Spline::Spline(std::vector<Vec3> controlPoints, Options options) : _control(std::move(controlPoints)), _options(options) {
    // Written as a negated test so that NaN is replaced too; later steps divide by this spacing.
    if (!(_options.sampleSpacing > 0.001f)) _options.sampleSpacing = 0.001f;
    // Repeated points make zero-length spans; drop them.
    std::vector<Vec3> pts;
    for (Vec3 p : _control)
        if (pts.empty() || glm::length(p - pts.back()) > 1e-5f) pts.push_back(p);
    bool closed = _options.closed && pts.size() > 2;
    // A loop whose last point repeats its first would have a zero-length closing span, as the wrap
    // already joins the two.
    if (closed && glm::length(pts.front() - pts.back()) <= 1e-5f) pts.pop_back();
    if (pts.size() < 2) {
        _options.closed = false;
        Vec3 only = _control.empty() ? Vec3{0} : _control.front();
        _samples = {only};
        _forwards = {kForward};
        return;
    }
    _options.closed = closed;

    // Dense polyline through the curve, then even resampling along its length.
    const int n = static_cast<int>(pts.size());
    const int spans = closed ? n : n - 1;
    // Gives the neighbours that spans need beyond the list. A closed curve wraps, so with n = 4,
    // index -1 becomes 3. An open one mirrors the inner neighbour through the end point: ends at 0
    // and 10 give a point at -10.
    auto at = [&](int i) {
        if (closed) return pts[static_cast<size_t>(((i % n) + n) % n)];
        if (i < 0) return pts[0] * 2.0f - pts[1];
        if (i >= n) return pts[static_cast<size_t>(n - 1)] * 2.0f - pts[static_cast<size_t>(n - 2)];
        return pts[static_cast<size_t>(i)];
    };
    std::vector<Vec3> dense;
    std::vector<float> cumulative;
    dense.push_back(pts[0]);
    cumulative.push_back(0);
    for (int s = 0; s < spans; ++s) {
        Vec3 p0 = at(s - 1), p1 = at(s), p2 = at(s + 1), p3 = at(s + 2);
        float chord = glm::length(p2 - p1);
        // Aims at four dense steps per sample: a chord of 10 with spacing 1 gives 40. Short chords
        // still get 4, so that they can bend.
        int steps = std::clamp(SaturatingCast<int>(std::ceil(chord / (_options.sampleSpacing * 0.25f))), 4, 100000);
        for (int k = 1; k <= steps; ++k) {
            // The last step takes p2 itself, so rounding cannot open a gap between spans.
            Vec3 p = k == steps ? p2 : CatmullRom(p0, p1, p2, p3, static_cast<float>(k) / static_cast<float>(steps));
            cumulative.push_back(cumulative.back() + glm::length(p - dense.back()));
            dense.push_back(p);
        }
    }
    _length = cumulative.back();
    // Rounds to whole segments and stretches the spacing to fit: a length of 10.3 at spacing 1
    // gives 10 segments of 1.03.
    int segments = std::max(1, static_cast<int>(std::lround(_length / _options.sampleSpacing)));
    _spacing = _length / static_cast<float>(segments);
    _samples.reserve(static_cast<size_t>(segments) + 1);
    // Distances only grow, so j never moves back and one pass over the polyline is enough.
    size_t j = 0;
    for (int i = 0; i <= segments; ++i) {
        float d = i == segments ? _length : _spacing * static_cast<float>(i);
        while (j + 2 < cumulative.size() && cumulative[j + 1] < d) ++j;
        float span = cumulative[j + 1] - cumulative[j];
        float t = span > 0 ? Clamp01((d - cumulative[j]) / span) : 0;
        _samples.push_back(glm::mix(dense[j], dense[j + 1], t));
    }
    if (closed) _samples.back() = _samples.front();

    // Forward from neighbouring samples: a central difference, wrapping on a closed curve.
    const size_t count = _samples.size();
    _forwards.resize(count);
    for (size_t i = 0; i < count; ++i) {
        Vec3 prev, next;
        // On a closed curve the first and last samples are the same point, so both skip the
        // duplicate and get the same forward.
        if (closed) {
            prev = _samples[i == 0 ? count - 2 : i - 1];
            next = _samples[i == count - 1 ? 1 : i + 1];
        } else {
            prev = _samples[i == 0 ? 0 : i - 1];
            next = _samples[i + 1 == count ? i : i + 1];
        }
        Vec3 d = next - prev;
        float len = glm::length(d);
        // Where the neighbours coincide there is no direction, so the previous forward carries on.
        _forwards[i] = len > 1e-6f ? d / len : (i > 0 ? _forwards[i - 1] : kForward);
    }
}

float Spline::ClampDistance(float metres) const {
    if (!(_length > 0) || !std::isfinite(metres)) return 0;
    if (_options.closed) {
        float d = std::fmod(metres, _length);
        // fmod keeps the sign of its input: on a loop of length 10, -1 becomes 9 and 12 becomes 2.
        return d < 0 ? d + _length : d;
    }
    return std::clamp(metres, 0.0f, _length);
}

float Spline::ClampPercent(float percent) const {
    if (!std::isfinite(percent)) return 0;
    if (_options.closed) {
        float p = percent - std::floor(percent);
        // A tiny negative percent can round up to exactly 1, which on a loop is the start again.
        return p >= 1 ? 0 : p;
    }
    return Clamp01(percent);
}

Vec3 Spline::PositionAtDistance(float metres) const {
    if (_samples.size() < 2) return _samples.empty() ? Vec3{0} : _samples[0];
    float d = ClampDistance(metres) / _spacing;
    // At the very end d equals the last index, so the cap keeps i + 1 in range and the blend
    // reaches the last sample.
    size_t i = std::min(static_cast<size_t>(d), _samples.size() - 2);
    return glm::mix(_samples[i], _samples[i + 1], d - static_cast<float>(i));
}

Vec3 Spline::ForwardAtDistance(float metres) const {
    if (_forwards.size() < 2) return kForward;
    float d = ClampDistance(metres) / _spacing;
    size_t i = std::min(static_cast<size_t>(d), _forwards.size() - 2);
    Vec3 f = glm::mix(_forwards[i], _forwards[i + 1], d - static_cast<float>(i));
    float len = glm::length(f);
    // Blending two unit vectors shortens the result, so it is normalised again; opposite ones can
    // cancel out, and then the earlier forward is used.
    return len > 1e-6f ? f / len : _forwards[i];
}

Quat Spline::RotationAt(float percent, Vec3 up) const { return LookRotation(ForwardAt(percent), up); }

// Checks each segment in turn, so the cost grows with the number of samples. Squared distances are
// enough for comparing.
float Spline::Project(Vec3 point) const {
    if (_samples.size() < 2 || !(_length > 0)) return 0;
    float best = std::numeric_limits<float>::max();
    float bestDistance = 0;
    for (size_t i = 0; i + 1 < _samples.size(); ++i) {
        Vec3 a = _samples[i], ab = _samples[i + 1] - a;
        float len2 = glm::dot(ab, ab);
        float t = len2 > 0 ? Clamp01(glm::dot(point - a, ab) / len2) : 0;
        Vec3 q = a + ab * t;
        float d2 = glm::dot(point - q, point - q);
        if (d2 < best) {  // strict: the earliest of equally near points wins
            best = d2;
            // Segment 3 at t = 0.5 with spacing 2 lies 7 along the curve.
            bestDistance = (static_cast<float>(i) + t) * _spacing;
        }
    }
    return ClampPercent(bestDistance / _length);
}

float Spline::Travel(float percent, float metres) const {
    if (!(_length > 0)) return 0;
    // From 0.9 on a length of 100, travelling 20 reaches 1.1, which wraps to 0.1 on a loop and
    // stops at 1 on an open curve.
    return ClampPercent((ClampPercent(percent) * _length + metres) / _length);
}

}  // namespace qv
