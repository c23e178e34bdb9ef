/*
 * Measures and arranges an element's children in a row or column, and fits an element to its own
 * measured size. Measuring adds up what GetLayoutSizes reports for each child, so nested groups
 * are measured through their own totals. Arranging first gathers all sizes to find the spare
 * space, then walks the children with a cursor, setting size and position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace qv::ui {

namespace {
// Inactive children, those without a RectTransform and those told to ignore layout take no space
// and are not moved. Later code relies on this and uses each child's RectTransform unchecked.
std::vector<GameObject*> LaidOutChildren(GameObject& o, bool reverse) {
    std::vector<GameObject*> out;
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        GameObject& c = o.Child(i);
        if (!c.ActiveSelf() || !c.GetComponent<RectTransform>()) continue;
        if (auto* e = c.GetComponent<LayoutElement>(); e && e->Enabled() && e->IgnoreLayout()) continue;
        out.push_back(&c);
    }
    if (reverse) std::reverse(out.begin(), out.end());
    return out;
}
}  // namespace

// Along the group's own axis child sizes add up with the spacing between them; across it the
// largest child counts. Padding is held as left, right, top, bottom and is added even with no
// children.
float LayoutGroup::Total(int axis, bool preferred) {
    int main = _axis == Axis::Horizontal ? 0 : 1;
    auto children = LaidOutChildren(Owner(), false);
    float total = 0;
    for (auto* c : children) {
        LayoutSizes s = GetLayoutSizes(*c, axis);
        float v = preferred ? s.preferred : s.min;
        if (axis == main) total += v;
        else total = std::max(total, v);
    }
    if (axis == main && children.size() > 1) total += _spacing * static_cast<float>(children.size() - 1);
    return total + (axis == 0 ? _padding.x + _padding.y : _padding.z + _padding.w);
}

float LayoutGroup::PreferredSize(int axis) { return Total(axis, true); }
float LayoutGroup::MinSize(int axis) { return Total(axis, false); }

void LayoutGroup::ApplyLayout() {
    auto* rt = Owner().GetComponent<RectTransform>();
    if (!rt) return;
    int main = _axis == Axis::Horizontal ? 0 : 1, cross = 1 - main;
    auto children = LaidOutChildren(Owner(), _reverse);
    Vec2 size = rt->Size();
    Vec2 inner{size.x - _padding.x - _padding.y, size.y - _padding.z - _padding.w};

    std::vector<LayoutSizes> mainSizes, crossSizes;
    float preferredTotal = 0, flexTotal = 0;
    for (auto* c : children) {
        mainSizes.push_back(GetLayoutSizes(*c, main));
        crossSizes.push_back(GetLayoutSizes(*c, cross));
        // Forced expansion gives every child a share of at least 1, so children without a flexible
        // size grow too.
        float flex = _forceExpand[main] ? std::max(mainSizes.back().flexible, 1.0f) : mainSizes.back().flexible;
        mainSizes.back().flexible = flex;
        preferredTotal += _controlSize[main] ? mainSizes.back().preferred
                                             : c->GetComponent<RectTransform>()->Size()[main];
        flexTotal += flex;
    }
    if (children.size() > 1) preferredTotal += _spacing * static_cast<float>(children.size() - 1);
    float spare = inner[main] - preferredTotal;

    // Along the main axis children run left to right, or top to bottom.
    float blockSize = spare > 0 && flexTotal > 0 && _controlSize[main] ? inner[main] : preferredTotal;
    // Offsets run from the left or the top, hence the flipped vertical alignment, where 1 means
    // top. With 10 of left padding, 300 inside and a block of 200, an alignment of 0.5 starts at
    // 60.
    float start = main == 0 ? _padding.x + (inner.x - blockSize) * _alignment.x
                            : _padding.z + (inner.y - blockSize) * (1 - _alignment.y);
    float cursor = start;
    for (size_t i = 0; i < children.size(); ++i) {
        auto* crt = children[i]->GetComponent<RectTransform>();
        Vec2 childSize = crt->Size();
        if (_controlSize[main]) {
            // Spare space is split by share: 60 over shares 1 and 2 adds 20 and 40. When space is
            // short, children keep their preferred size and overflow.
            float extra = spare > 0 && flexTotal > 0 ? spare * mainSizes[i].flexible / flexTotal : 0;
            childSize[main] = mainSizes[i].preferred + extra;
        }
        if (_controlSize[cross]) {
            bool fill = _forceExpand[cross] || crossSizes[i].flexible > 0;
            // A child that does not fill is capped to the inner size, but not below its minimum:
            // preferred 150, minimum 120 and 100 inside give 120.
            childSize[cross] = fill ? inner[cross] : std::min(crossSizes[i].preferred, std::max(inner[cross], crossSizes[i].min));
        }
        // Anchored at the group's top left; positions are of the child's pivot.
        crt->SetAnchors({0, 1}, {0, 1});
        crt->SetSizeDelta(childSize);
        Vec2 pivot = crt->Pivot();
        Vec2 pos;
        float crossStart = cross == 0 ? _padding.x + (inner.x - childSize.x) * _alignment.x
                                      : _padding.z + (inner.y - childSize.y) * (1 - _alignment.y);
        if (main == 0) {
            pos.x = cursor + pivot.x * childSize.x;
            // Y points up from the top-left anchor, so going down is negative: an offset of 10, a
            // height of 40 and a centred pivot give -30.
            pos.y = -(crossStart + (1 - pivot.y) * childSize.y);
        } else {
            pos.y = -(cursor + (1 - pivot.y) * childSize.y);
            pos.x = crossStart + pivot.x * childSize.x;
        }
        crt->SetAnchoredPosition(pos);
        cursor += childSize[main] + _spacing;
    }
}

void ContentSizeFitter::ApplyLayout() {
    auto* rt = Owner().GetComponent<RectTransform>();
    if (!rt) return;
    // Width is set before height is asked for, so a source whose height depends on its width sees
    // the new one.
    for (int axis = 0; axis < 2; ++axis) {
        if (_fit[axis] == Fit::Unconstrained) continue;
        LayoutSizes s = GetLayoutSizes(Owner(), axis);
        rt->SetSize(axis, _fit[axis] == Fit::MinSize ? s.min : s.preferred);
    }
}

}  // namespace qv::ui
