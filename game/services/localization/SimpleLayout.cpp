/*
 * Lays out the active children in two passes: the first adds up their sizes to find where the
 * group starts, the second places them one by one from there. Both passes use IsPlaced, so the sum
 * and the placement cover the same children.
 */
#include "game/services/localization/SimpleLayout.h"

#include "engine/scene/GameObject.h"

namespace Game {

void SimpleLayout::SetChildren(const std::vector<qv::ui::RectTransform*>& children) {
    _children.clear();
    for (auto* child : children) _children.emplace_back(child);
}

qv::ui::RectTransform* SimpleLayout::OwnRect() const {
    if (auto* rect = _rect.Get()) return rect;
    return Owner().GetComponent<qv::ui::RectTransform>();
}

bool SimpleLayout::IsPlaced(const qv::ui::RectTransform* child) const { return child && child->Owner().ActiveSelf(); }

void SimpleLayout::Redraw() {
    const int axis = GetAxis();
    float total = 0;
    int active = 0;
    for (auto& handle : _children) {
        auto* child = handle.Get();
        if (!IsPlaced(child)) continue;
        total += child->Size()[axis] + _spacing;
        ++active;
    }
    // Each child added one spacing, so the one after the last is taken off again.
    _totalSize = active > 0 ? total - _spacing : 0;

    auto* own = OwnRect();
    const float ownSize = own ? own->Size()[axis] : 0;
    const int anchor = static_cast<int>(_childAlignment);
    // Turns the anchor into 0, 0.5 or 1 along the axis: LowerCenter is 7, so a row gets 7 % 3 = 1,
    // or 0.5, and a column 7 / 3 = 2, or 1.
    const float fraction = static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
    float offset = (ownSize - _totalSize) * fraction;

    for (auto& handle : _children) {
        auto* child = handle.Get();
        if (!IsPlaced(child)) continue;
        const float size = child->Size()[axis];
        qv::Vec2 anchorMin = child->AnchorMin(), anchorMax = child->AnchorMax();
        qv::Vec2 position = child->AnchoredPosition();
        qv::Vec2 sizeDelta = child->SizeDelta();
        const float pivot = child->Pivot()[axis];
        if (axis == 0) {
            anchorMin.x = anchorMax.x = 0;
            position.x = offset + pivot * size;
        } else {
            // Interface y grows upwards, so a column runs down from the top edge.
            anchorMin.y = anchorMax.y = 1;
            // With offset 95, size 50 and pivot 0.5, y is -(95 + 25) = -120.
            position.y = -(offset + (1 - pivot) * size);
        }
        // Once both anchors meet on this axis the delta is the whole size, so the size read before
        // the change keeps a stretched child as large as it was.
        sizeDelta[axis] = size;
        child->SetAnchors(anchorMin, anchorMax);
        child->SetSizeDelta(sizeDelta);
        child->SetAnchoredPosition(position);
        offset += size + _spacing;
    }
}

}  // namespace Game
