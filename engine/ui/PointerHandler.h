#pragma once
// How components hear touches. UiSystem finds, from the topmost hit graphic upwards, the nearest component that
// handles presses and the nearest that handles drags.
//
// Rules: the press handler gets OnPointerDown, and later OnPointerUp for the same touch wherever it is released;
// OnPointerClick follows the up only when no drag began. A drag begins once the touch has moved more than the
// drag threshold; from then the drag handler gets OnBeginDrag, OnDrag each tick it moves, and OnEndDrag on
// release, and the press handler gets OnPointerCancel (the click is off).
#include "engine/math/Math.h"

namespace qv::ui {

class Canvas;

struct PointerEvent {
    int touchId = 0;
    Vec2 screenPosition{0};  // pixels, origin bottom left
    Vec2 position{0};        // canvas units of the hit canvas
    Vec2 delta{0};           // canvas units moved since the last event
    Vec2 pressPosition{0};   // canvas units where the touch went down
    Canvas* canvas = nullptr;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// `inside`: released over the element that was pressed.
    virtual void OnPointerUp(const PointerEvent&, bool inside) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    /// A drag took the touch over: the press is off and no click will come.
    virtual void OnPointerCancel(const PointerEvent&) {}
    /// Whether a press now would do something a player chose (a button that would click); tools that look
    /// for what can be pressed ask this.
    virtual bool AcceptsPress() const { return false; }
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace qv::ui
