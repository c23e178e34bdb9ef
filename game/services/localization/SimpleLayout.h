#pragma once
// A row or column of interface elements: its active children one after the other along one axis, the whole
// group aligned inside the layout's own rectangle. Views call Redraw when their content changes.
//
//     auto& row = buttons.AddComponent<Game::SimpleLayout>();
//     row.SetAlignment(Game::SimpleLayout::LayoutAlignment::Horizontal);
//     row.SetChildAlignment(Game::TextAnchor::MiddleCenter);
//     row.SetSpacing(10);                              // interface units between neighbours
//     row.SetChildren({&a, &b, &c});                   // rectangles under the layout's own
//     row.Redraw();                                    // 500 wide, three of 100: at 90, 200, 310
//
// A child is placed along the layout's axis only, measured from the layout's left edge (a row) or top edge
// (a column); the other axis is left as authored. Inactive children (by their own flag) take no space and
// are not moved.
//
// Lifetime: the rectangles are followed by checked handles; destroyed ones are skipped.
#include "engine/scene/Component.h"
#include "engine/serialization/Record.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Game {

/// Where content sits in a rectangle, numbered row by row: the row is the number / 3, the column its remainder.
QV_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
        LowerRight);

class SimpleLayout final : public qv::Component {
public:
    enum class LayoutAlignment { Vertical = 0, Horizontal = 1 };

    void SetAlignment(LayoutAlignment alignment) { _alignment = alignment; }
    LayoutAlignment Alignment() const { return _alignment; }
    void SetChildAlignment(TextAnchor anchor) { _childAlignment = anchor; }
    /// The layout's own rectangle; unset, the one on its object.
    void SetRect(qv::ui::RectTransform* rect) { _rect = rect; }
    void SetChildren(const std::vector<qv::ui::RectTransform*>& children);
    /// Interface units between neighbours; negative overlaps them.
    void SetSpacing(float spacing) { _spacing = spacing; }

    /// 0 for a row, 1 for a column.
    int GetAxis() const { return _alignment == LayoutAlignment::Horizontal ? 0 : 1; }
    /// Interface units the active children and their spacing take along the axis, after Redraw.
    float TotalSize() const { return _totalSize; }

    void Redraw();

private:
    qv::ui::RectTransform* OwnRect() const;
    bool IsPlaced(const qv::ui::RectTransform* child) const;

    LayoutAlignment _alignment = LayoutAlignment::Horizontal;
    TextAnchor _childAlignment = TextAnchor::MiddleCenter;
    qv::Handle<qv::ui::RectTransform> _rect;
    std::vector<qv::Handle<qv::ui::RectTransform>> _children;
    float _spacing = 0;
    float _totalSize = 0;
};

}  // namespace Game
