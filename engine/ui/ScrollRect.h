#pragma once
// A scroll view: drag its content, with inertia and elastic edges.
//
//     auto& scroll = viewport.AddComponent<ui::ScrollRect>();
//     scroll.SetContent(content.GetComponent<ui::RectTransform>());
//     scroll.SetDirections(false, true);           // vertical only
//     scroll.SetNormalizedPosition({0, 1});        // top
//     scroll.onEndDrag.Subscribe(*this, [this](const ui::PointerEvent& e) { SnapToNearest(); });
//
// The viewport is this element's rectangle; children are clipped to it (the ScrollRect is a clip for drawing
// and hits). The content moves by changing its anchored position. Past an edge the drag moves it at a rate that
// falls off with the overshoot, and it springs back over Elasticity() seconds once released. Normalised
// position 0 is the content's left/bottom edge at the viewport's, 1 its right/top edge.
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSignal.h"

namespace qv::ui {

class ScrollRect : public Component, public DragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    UiSignal<const PointerEvent&> onBeginDrag;
    UiSignal<const PointerEvent&> onDrag;
    UiSignal<const PointerEvent&> onEndDrag;
    /// The normalised position, whenever the content moved.
    UiSignal<Vec2> onValueChanged;

    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* Content() const { return _content.Get(); }
    void SetDirections(bool horizontal, bool vertical) { _horizontal = horizontal, _vertical = vertical; }
    void SetMovement(Movement movement) { _movement = movement; }
    /// Seconds to spring back from past an edge (0.1 feels tight; 0 snaps back at once).
    void SetElasticity(float seconds) { _elasticity = seconds; }
    /// Whether a released drag keeps moving.
    void SetInertia(bool inertia) { _inertia = inertia; }
    /// Share of velocity left after one second (0.135 glides a little; 1 never slows; 0 stops at once).
    void SetDecelerationRate(float rate) { _deceleration = Clamp01(rate); }

    /// Canvas units per second the content moves by itself.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 v) { _velocity = v; }
    void StopMovement() { _velocity = Vec2(0); }
    bool IsDragging() const { return _dragging; }
    Vec2 NormalizedPosition() const;
    /// Moves the content at once (0..1 per axis); also stops any motion.
    void SetNormalizedPosition(Vec2 position);
    /// The content's anchored position, directly.
    void SetContentPosition(Vec2 anchoredPosition);
    /// How far the content is past the edges now (canvas units, zero when inside).
    Vec2 Overshoot() const;

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

protected:
    void LateUpdate() override;

private:
    Vec2 OvershootFor(Vec2 anchoredPosition) const;
    void MoveContent(Vec2 anchoredPosition);
    Handle<RectTransform> _content;
    bool _horizontal = true, _vertical = true;
    Movement _movement = Movement::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _deceleration = 0.135f;
    Vec2 _velocity{0};
    Vec2 _springVelocity{0};
    bool _dragging = false;
    Vec2 _dragStartContent{0}, _dragStartPointer{0};
    Vec2 _lastContent{0};
    double _lastDragTime = 0;
};

}  // namespace qv::ui
