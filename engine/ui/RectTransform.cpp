/*
 * Works out where an element sits by walking up its parents on each read, so no result is stored
 * and none can go stale. Place turns anchors, size delta and pivot into a size and a reference
 * point in the parent's space. LocalToCanvas chains those placements and the local scales up to
 * the canvas, and the canvas, screen and world rectangles and points build on it. The setters run
 * the same arithmetic backwards, from a wanted size or point to the stored fields. A top-level
 * canvas is the exception: its size comes from the Canvas and its anchors are ignored.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace qv::ui {

Vec2 UiXform::Inverse(Vec2 p) const {
    // An axis scaled to zero cannot be inverted; it maps to 0 here instead of dividing by zero and
    // spreading infinities through the layout.
    Vec2 s{scale.x == 0 ? 0.0f : 1.0f / scale.x, scale.y == 0 ? 0.0f : 1.0f / scale.y};
    return (p - offset) * s;
}

UiRect RectIntersect(const UiRect& a, const UiRect& b) {
    Vec2 lo = glm::max(RectMin(a), RectMin(b));
    // Raising hi to at least lo makes rectangles that do not overlap give zero width or height,
    // never a negative one.
    Vec2 hi = glm::max(glm::min(RectMax(a), RectMax(b)), lo);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

namespace {
/// A top-level canvas: no RectTransform above it, so it takes the canvas's size.
bool IsCanvasRoot(const RectTransform& rt, const Canvas** canvas) {
    auto* c = rt.Owner().GetComponent<Canvas>();
    if (!c || rt.ParentRect()) return false;
    *canvas = c;
    return true;
}

/// The parent's rectangle in the parent's own space; a tree with no canvas lays out on the reference size.
UiRect ParentLocalRect(const RectTransform& rt) {
    if (auto* p = rt.ParentRect()) return p->LocalRect();
    return {0, 0, Canvas::kReferenceSize.x, Canvas::kReferenceSize.y};
}

struct Placement {
    Vec2 size;
    Vec2 reference;  // anchor reference point, parent space
};
// With a parent 1000 wide starting at 0, anchors 0.25 and 0.75, size delta -20 and pivot 0.5, lo
// is 250 and hi 750, so the size is 480 and the reference 500. The anchored position is left out,
// and callers add it themselves.
Placement Place(const RectTransform& rt, const UiRect& p) {
    Vec2 lo = RectMin(p) + rt.AnchorMin() * Vec2(p.width, p.height);
    Vec2 hi = RectMin(p) + rt.AnchorMax() * Vec2(p.width, p.height);
    return {hi - lo + rt.SizeDelta(), lo + (hi - lo) * rt.Pivot()};
}
Placement Place(const RectTransform& rt) { return Place(rt, ParentLocalRect(rt)); }
}  // namespace

void RectTransform::Stretch() {
    _anchorMin = Vec2(0);
    _anchorMax = Vec2(1);
    _sizeDelta = Vec2(0);
    _anchoredPosition = Vec2(0);
}

void RectTransform::SetSize(int axis, float size) {
    UiRect p = ParentLocalRect(*this);
    float parentSize = axis == 0 ? p.width : p.height;
    // Solves Place for the size delta: a size of 300 under anchors spanning half of a 1000 wide
    // parent stores 300 - 500 = -200. The result holds for the parent's present size, so stretched
    // anchors need a new call after the parent resizes.
    _sizeDelta[axis] = size - (_anchorMax[axis] - _anchorMin[axis]) * parentSize;
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const { return Owner().GetComponentInParent<Canvas>(); }

Vec2 RectTransform::Size() const {
    const Canvas* canvas = nullptr;
    if (IsCanvasRoot(*this, &canvas)) return canvas->Size();
    return Place(*this).size;
}

UiRect RectTransform::LocalRect() const {
    Vec2 size = Size();
    Vec2 lo = -_pivot * size;
    return {lo.x, lo.y, size.x, size.y};
}

UiXform RectTransform::LocalToCanvas() const {
    const Canvas* canvas = nullptr;
    // LocalRect starts at -pivot * size, so this offset puts the bottom left corner of the root at
    // canvas point 0, 0.
    if (IsCanvasRoot(*this, &canvas)) return {Vec2(1), _pivot * canvas->Size()};
    Placement p = Place(*this);
    Vec3 s = Owner().LocalScale();
    UiXform local{{s.x, s.y}, p.reference + _anchoredPosition};
    if (auto* parent = ParentRect()) return parent->LocalToCanvas().Then(local);
    return local;
}

UiRect RectTransform::CanvasRect() const {
    UiRect r = LocalRect();
    UiXform x = LocalToCanvas();
    Vec2 a = x.Apply(RectMin(r)), b = x.Apply(RectMax(r));
    // A negative scale swaps the corners, so they are sorted again to keep width and height from
    // going negative.
    Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

UiRect RectTransform::ScreenRect() const {
    UiRect r = CanvasRect();
    Canvas* canvas = GetCanvas();
    float s = canvas ? canvas->ScaleFactor() : 1.0f;
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Vec3 RectTransform::WorldPosition() const {
    Canvas* canvas = GetCanvas();
    Vec2 p = LocalToCanvas().offset;
    return canvas ? canvas->CanvasToWorld(p) : Vec3(p, 0);
}

void RectTransform::SetCanvasPosition(Vec2 canvasPoint) {
    const Canvas* canvas = nullptr;
    if (IsCanvasRoot(*this, &canvas)) return;  // a top-level canvas covers the screen
    Vec2 inParent = canvasPoint;
    if (auto* parent = ParentRect()) inParent = parent->LocalToCanvas().Inverse(canvasPoint);
    // The reference does not depend on the anchored position, so one subtraction is exact: a
    // target of 620 with the reference at 500 stores 120.
    _anchoredPosition = inParent - Place(*this).reference;
}

UiRect RectTransform::LocalRectIn(const UiRect& parentLocal) const {
    Vec2 size = Place(*this, parentLocal).size;
    Vec2 lo = -_pivot * size;
    return {lo.x, lo.y, size.x, size.y};
}

UiXform RectTransform::ToParentIn(const UiRect& parentLocal) const {
    Vec3 s = Owner().LocalScale();
    return {{s.x, s.y}, Place(*this, parentLocal).reference + _anchoredPosition};
}

void RectTransform::SetWorldPosition(Vec3 world) {
    Canvas* canvas = GetCanvas();
    SetCanvasPosition(canvas ? canvas->WorldToCanvas(world) : Vec2(world));
}

}  // namespace qv::ui
