/*
 * Settles the minimum, preferred and flexible size of an element on one axis. The largest answer
 * among its enabled sources wins, then an enabled LayoutElement replaces single values, and
 * negatives left over get defaults.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace qv::ui {

LayoutSizes GetLayoutSizes(GameObject& element, int axis) {
    LayoutSizes s{-1, -1, -1};
    LayoutElement* overrides = element.GetComponent<LayoutElement>();
    for (auto* source : element.GetComponents<LayoutSource>()) {
        // Taken into the maximum, an override could only raise a size; kept apart, an override of
        // 80 beats a source's 120.
        if (overrides && source == static_cast<LayoutSource*>(overrides)) continue;
        if (auto* c = dynamic_cast<Component*>(source); c && !c->Enabled()) continue;
        s.min = std::max(s.min, source->MinSize(axis));
        s.preferred = std::max(s.preferred, source->PreferredSize(axis));
        s.flexible = std::max(s.flexible, source->FlexibleSize(axis));
    }
    if (overrides && overrides->Enabled()) {
        if (overrides->MinSize(axis) >= 0) s.min = overrides->MinSize(axis);
        if (overrides->PreferredSize(axis) >= 0) s.preferred = overrides->PreferredSize(axis);
        if (overrides->FlexibleSize(axis) >= 0) s.flexible = overrides->FlexibleSize(axis);
    }
    if (s.preferred < 0) {
        auto* rt = element.GetComponent<RectTransform>();
        s.preferred = rt ? rt->Size()[axis] : 0;
    }
    s.min = std::max(s.min, 0.0f);
    s.flexible = std::max(s.flexible, 0.0f);
    // A minimum of 50 lifts a preferred size of 30 to 50.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

}  // namespace qv::ui
