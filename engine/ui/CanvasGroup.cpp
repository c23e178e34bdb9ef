/*
 * Works out an object's fade and flags on each call by walking up to the root, caching nothing.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace qv::ui {

void CanvasGroup::SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

CanvasGroup::Effective CanvasGroup::Resolve(const GameObject& object) {
    Effective e;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            e.alpha *= g->_alpha;
            e.interactable = e.interactable && g->_interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->_blocksRaycasts;
            stop = stop || g->_ignoreParents;
        }
        // Checked after the inner loop, so other groups on the same object still count, whatever
        // their order.
        if (stop) break;
    }
    return e;
}

}  // namespace qv::ui
