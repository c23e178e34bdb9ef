/*
 * Scrolls by rewriting the content's anchored position, and every move goes through MoveContent,
 * which applies the allowed directions, the clamping and the change signal. While a drag is on,
 * OnDrag places the content from the drag's start and measures a velocity; after release
 * LateUpdate spends that velocity as a glide or hands it to a spring at the edge. OvershootFor is
 * the shared measure of how far a position lies past the edges, and both the drag and the spring
 * rely on its sign. OnBeginDrag has to come before OnDrag and OnEndDrag, which do nothing unless a
 * drag is on.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

#include <cmath>

namespace qv::ui {

namespace {
/// How far a drag past the edge moves the content: never more than the viewport, ever slower.
float Rubber(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // The sign follows the overshoot and the result approaches viewSize without reaching it: in a
    // view of 1000, an overshoot of 1000 gives (1 - 1 / 1.55) * 1000, about 355.
    return (1 - 1 / (std::fabs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}
}  // namespace

// The result is signed so that subtracting it from the position puts the content back on the edge.
// With a view from 0 to 1000 and larger content whose low edge is at 40, it is 40. Asking about a
// position does not move the content.
Vec2 ScrollRect::OvershootFor(Vec2 anchoredPosition) const {
    RectTransform* content = _content.Get();
    auto* view = Owner().GetComponent<RectTransform>();
    if (!content || !view) return Vec2(0);
    // Content bounds in viewport space with the content at `anchoredPosition`.
    Vec2 shift = anchoredPosition - content->AnchoredPosition();
    UiXform toView = view->LocalToCanvas();
    UiRect c = content->CanvasRect();
    Vec2 lo = toView.Inverse(RectMin(c)) + shift, hi = toView.Inverse(RectMax(c)) + shift;
    UiRect v = view->LocalRect();
    Vec2 vlo = RectMin(v), vhi = RectMax(v);
    Vec2 out{0};
    for (int a = 0; a < 2; ++a) {
        if (hi[a] - lo[a] < vhi[a] - vlo[a]) {
            // Smaller than the view: its top (y) or left (x) edge stays at the view's.
            out[a] = a == 1 ? hi[a] - vhi[a] : lo[a] - vlo[a];
        } else if (lo[a] > vlo[a]) {
            out[a] = lo[a] - vlo[a];
        } else if (hi[a] < vhi[a]) {
            out[a] = hi[a] - vhi[a];
        }
    }
    // A direction that is switched off reports no overshoot, so neither the clamp nor the spring
    // acts on it.
    if (!_horizontal) out.x = 0;
    if (!_vertical) out.y = 0;
    return out;
}

Vec2 ScrollRect::Overshoot() const {
    RectTransform* content = _content.Get();
    return content ? OvershootFor(content->AnchoredPosition()) : Vec2(0);
}

void ScrollRect::MoveContent(Vec2 p) {
    RectTransform* content = _content.Get();
    if (!content) return;
    Vec2 old = content->AnchoredPosition();
    if (!_horizontal) p.x = old.x;
    if (!_vertical) p.y = old.y;
    if (_movement == Movement::Clamped) p -= OvershootFor(p);
    // No signal goes out when nothing moved, so LateUpdate can call this each tick without
    // flooding listeners.
    if (p == old) return;
    content->SetAnchoredPosition(p);
    onValueChanged.Emit(NormalizedPosition());
}

Vec2 ScrollRect::NormalizedPosition() const {
    RectTransform* content = _content.Get();
    auto* view = Owner().GetComponent<RectTransform>();
    if (!content || !view) return Vec2(0);
    UiXform toView = view->LocalToCanvas();
    UiRect c = content->CanvasRect();
    Vec2 lo = toView.Inverse(RectMin(c)), hi = toView.Inverse(RectMax(c));
    UiRect v = view->LocalRect();
    Vec2 out{0};
    for (int a = 0; a < 2; ++a) {
        float range = (hi[a] - lo[a]) - (a == 0 ? v.width : v.height);
        float vlo = a == 0 ? v.x : v.y;
        // Content 3000 long in a view of 1000 has a range of 2000; with its low edge 500 below the
        // view's, this gives 0.25. Content that fits has no range and reports 0. Past an edge the
        // value leaves 0..1.
        out[a] = range <= 0 ? 0 : (vlo - lo[a]) / range;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    RectTransform* content = _content.Get();
    auto* view = Owner().GetComponent<RectTransform>();
    if (!content || !view) return;
    StopMovement();
    Vec2 now = NormalizedPosition();
    UiXform toView = view->LocalToCanvas();
    UiRect c = content->CanvasRect();
    Vec2 size = (RectMax(c) - RectMin(c)) / toView.scale;
    UiRect v = view->LocalRect();
    Vec2 p = content->AnchoredPosition();
    Vec2 contentScale{content->Owner().LocalScale()};
    for (int a = 0; a < 2; ++a) {
        float range = size[a] - (a == 0 ? v.width : v.height);
        // A higher normalised position means content further left or down, hence the minus: going
        // from 0.25 to 1 over a range of 2000 moves it by -1500. An axis where the content fits
        // stays where it is.
        if (range > 0 && contentScale[a] != 0) p[a] -= (position[a] - now[a]) * range;
    }
    MoveContent(p);
}

void ScrollRect::SetContentPosition(Vec2 anchoredPosition) {
    StopMovement();
    MoveContent(anchoredPosition);
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    RectTransform* content = _content.Get();
    if (!content) return;
    _dragging = true;
    _velocity = Vec2(0);
    _dragStartContent = content->AnchoredPosition();
    _dragStartPointer = e.pressPosition;  // follow the finger from where it went down
    _lastContent = _dragStartContent;
    _lastDragTime = Time::UnscaledNow();
    onBeginDrag.Emit(e);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    RectTransform* content = _content.Get();
    auto* view = Owner().GetComponent<RectTransform>();
    if (!_dragging || !content || !view) return;
    UiXform toView = view->LocalToCanvas();
    // Measured from the drag's start, not from the last event, so the edge resistance below is
    // applied once to the full overshoot and does not build up over the events.
    Vec2 p = _dragStartContent + (e.position - _dragStartPointer) / toView.scale;
    if (_movement == Movement::Elastic) {
        Vec2 over = OvershootFor(p);
        Vec2 viewSize = view->Size();
        for (int a = 0; a < 2; ++a)
            if (over[a] != 0) p[a] -= over[a] - Rubber(over[a], viewSize[a]);
    }
    Vec2 before = content->AnchoredPosition();
    MoveContent(p);
    double now = Time::UnscaledNow();
    float dt = static_cast<float>(now - _lastDragTime);
    // Events that share a timestamp would divide by zero, so they leave the velocity as it was.
    if (dt > 0) {
        // Smoothed, so that the last jittery tick of a flick does not decide its speed.
        Vec2 v = (content->AnchoredPosition() - before) / dt;
        // The newest sample weighs 0.6: from rest, two samples of 1000 give 600 and then 840.
        _velocity = glm::mix(_velocity, v, 0.6f);
        _lastDragTime = now;
    }
    onDrag.Emit(e);
}

void ScrollRect::OnEndDrag(const PointerEvent& e) {
    if (!_dragging) return;
    _dragging = false;
    if (!_inertia) _velocity = Vec2(0);
    // A finger that stopped before lifting leaves no speed.
    if (Time::UnscaledNow() - _lastDragTime > 0.1) _velocity = Vec2(0);
    onEndDrag.Emit(e);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (!content || _dragging) return;
    float dt = Time::UnscaledDelta();
    if (dt <= 0) return;
    Vec2 p = content->AnchoredPosition();
    Vec2 over = OvershootFor(p);
    // The axes are handled separately, so one can spring back while the other still glides.
    for (int a = 0; a < 2; ++a) {
        if (_movement == Movement::Elastic && over[a] != 0) {
            // A critically damped spring back to the edge over about `elasticity` seconds.
            float target = p[a] - over[a];
            // The velocity is cleared at the end of this branch, so the handover happens once and
            // later ticks keep the spring's own speed.
            if (_velocity[a] != 0) _springVelocity[a] = _velocity[a];  // carry a flick's speed into the bounce
            if (_elasticity <= 0) {
                p[a] = target;
                _springVelocity[a] = 0;
            } else {
                float omega = 2.0f / _elasticity;
                float x = p[a] - target;
                // This is the exact solution over the step, so a long tick does not make the
                // spring blow up. With an elasticity of 0.1 omega is 20; starting at rest 100 past
                // the edge, a step of 0.05 gives tmp 100 and e about 0.368, leaving about 73.6.
                float tmp = (_springVelocity[a] + omega * x) * dt;
                float e = std::exp(-omega * dt);
                _springVelocity[a] = (_springVelocity[a] - omega * tmp) * e;
                p[a] = target + (x + tmp) * e;
                // The exponential never quite reaches the edge, so the last hundredth of a unit is
                // snapped; the overshoot then reads zero and the spring rests.
                if (std::fabs(p[a] - target) < 0.01f) p[a] = target, _springVelocity[a] = 0;
            }
            _velocity[a] = 0;
        } else if (_inertia && _velocity[a] != 0) {
            // Raising the rate to the elapsed time makes the slowdown independent of the tick
            // rate: two steps of half a second keep the same share as one of a second.
            _velocity[a] *= std::pow(_deceleration, dt);
            // Ends the glide below one unit per second, as the decay alone would leave ever
            // smaller moves.
            if (std::fabs(_velocity[a]) < 1) _velocity[a] = 0;
            p[a] += _velocity[a] * dt;
            _springVelocity[a] = 0;
        }
    }
    // Runs even when no axis moved; in Clamped mode this also pulls the content back to the edge
    // after its size or the view's has changed.
    MoveContent(p);
}

}  // namespace qv::ui
