/*
 * Keeps an object's interface components sorted by kind, so that repeated calls skip the dynamic
 * casts. Refresh compares component identities, in order, with those of the last scan and rebuilds
 * the lists only when they differ. The lists hold raw pointers, so Refresh must run again after
 * components change and before they are used.
 */
#include "engine/ui/UiParts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiModelAnchor.h"

#include <algorithm>

namespace qv::ui {

const UiParts& UiParts::Refresh(const GameObject& object) {
    size_t n = object.ComponentCount();
    bool same = _identity.size() == n;
    for (size_t i = 0; same && i < n; ++i) {
        const Component& c = object.ComponentAt(i);
        // Slot in the high half, generation in the low: slot 5 at generation 2 does not match slot
        // 5 at generation 1, even with an equal count.
        same = _identity[i] == (static_cast<uint64_t>(c.Slot()) << 32 | c.Generation());
    }
    if (same) return *this;
    _identity.clear();
    groups.clear(), graphics.clear(), anchors.clear(), controllers.clear();
    canvas = nullptr;
    clips = false;
    for (size_t i = 0; i < n; ++i) {
        Component& c = object.ComponentAt(i);
        _identity.push_back(static_cast<uint64_t>(c.Slot()) << 32 | c.Generation());
        if (auto* g = dynamic_cast<CanvasGroup*>(&c)) groups.push_back(g);
        if (auto* g = dynamic_cast<Graphic*>(&c)) graphics.push_back(g);
        if (auto* a = dynamic_cast<UiModelAnchor*>(&c)) anchors.push_back(a);
        if (auto* l = dynamic_cast<LayoutController*>(&c)) controllers.push_back(l);
        if (auto* k = dynamic_cast<Canvas*>(&c); k && !canvas) canvas = k;
        clips = clips || dynamic_cast<ScrollRect*>(&c) || dynamic_cast<RectMask*>(&c);
    }
    // Puts controllers that are not layout groups first; stable, so each part keeps component
    // order.
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](LayoutController* c) { return !dynamic_cast<LayoutGroup*>(c); });
    return *this;
}

}  // namespace qv::ui
