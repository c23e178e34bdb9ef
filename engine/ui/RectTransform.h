#pragma once
// The rectangle of an interface element, anchored to its parent's rectangle.
//
//     auto& rt = panel.AddComponent<ui::RectTransform>();
//     rt.SetAnchors({0.5f, 1}, {0.5f, 1});   // top centre of the parent
//     rt.SetPivot({0.5f, 1});
//     rt.SetSizeDelta({600, 200});           // canvas units (1080 x 1920 at reference)
//     rt.SetAnchoredPosition({0, -40});      // pivot 40 units below the anchor
//     UiRect r = rt.CanvasRect();            // read back at once: {240, 1680, 600, 200} on a reference canvas
//
// Units are canvas units, origin at the bottom left of the canvas. The anchors are fractions of the parent's
// rectangle; with both anchors equal the size is `sizeDelta`, otherwise it is the anchors' span plus `sizeDelta`.
// `anchoredPosition` places the pivot relative to the anchors' reference point (the pivot-weighted point
// between them). Every read computes from the parent chain, so writes are readable at once.
//
// The GameObject's local scale (x, y) scales an element and its children about the pivot (press scale, pop-in);
// its local position and rotation are not used by the interface.
#include "engine/render/UiDrawList.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiParts.h"

namespace qv::ui {

class Canvas;

/// A 2D scale and offset: point -> offset + scale * point.
struct UiXform {
    Vec2 scale{1};
    Vec2 offset{0};
    Vec2 Apply(Vec2 p) const { return offset + scale * p; }
    Vec2 Inverse(Vec2 p) const;
    UiXform Then(const UiXform& inner) const { return {scale * inner.scale, offset + scale * inner.offset}; }
};

/// Rectangle helpers (UiRect is x, y, width, height).
inline Vec2 RectMin(const UiRect& r) { return {r.x, r.y}; }
inline Vec2 RectMax(const UiRect& r) { return {r.x + r.width, r.y + r.height}; }
inline Vec2 RectCenter(const UiRect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }
inline bool RectContains(const UiRect& r, Vec2 p) {
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height;
}
UiRect RectIntersect(const UiRect& a, const UiRect& b);

class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchorMin(Vec2 a) { _anchorMin = a; }
    void SetAnchorMax(Vec2 a) { _anchorMax = a; }
    void SetAnchors(Vec2 min, Vec2 max) { _anchorMin = min, _anchorMax = max; }
    void SetPivot(Vec2 p) { _pivot = p; }
    void SetSizeDelta(Vec2 s) { _sizeDelta = s; }
    void SetAnchoredPosition(Vec2 p) { _anchoredPosition = p; }
    /// Anchors 0..1, no size delta, no offset: fills the parent.
    void Stretch();
    /// Sets the size along one axis (0 = x, 1 = y) whatever the anchors are.
    void SetSize(int axis, float size);

    /// The parent element's rectangle transform, or null at the top of a tree.
    RectTransform* ParentRect() const;
    /// The canvas this element is drawn by: the nearest Canvas on this object or above.
    Canvas* GetCanvas() const;

    /// This element's rectangle in its own space: origin at the pivot, unscaled.
    UiRect LocalRect() const;
    Vec2 Size() const;
    /// Maps this element's own space to canvas units (anchoring and the local scales of the chain).
    UiXform LocalToCanvas() const;
    /// The rectangle in canvas units, scales applied.
    UiRect CanvasRect() const;
    /// The rectangle in screen pixels (origin bottom left), through the canvas's scale.
    UiRect ScreenRect() const;
    /// Where the pivot is in the world, on the interface plane before the camera.
    Vec3 WorldPosition() const;
    /// Places the pivot at a world point (projected onto the interface plane): gems flying from the track.
    void SetWorldPosition(Vec3 world);
    /// Places the pivot at a canvas point, whatever the anchors are.
    void SetCanvasPosition(Vec2 canvasPoint);

    // For walks down the tree that already know the parent's rectangle (in the parent's own space):
    UiRect LocalRectIn(const UiRect& parentLocal) const;
    /// Maps this element's own space to its parent's.
    UiXform ToParentIn(const UiRect& parentLocal) const;
    /// This element's components as the interface's walks use them.
    const UiParts& Parts() const { return _parts.Refresh(Owner()); }

private:
    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
    Vec2 _sizeDelta{100, 100}, _anchoredPosition{0};
    mutable UiParts _parts;
};

}  // namespace qv::ui
