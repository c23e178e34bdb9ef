/*
 * Hit-tests a graphic against its own RectTransform's local rectangle; without a RectTransform,
 * nothing hits.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace qv::ui {

bool Graphic::HitsLocal(Vec2 localPoint) const {
    auto* rt = Owner().GetComponent<RectTransform>();
    return rt && RectContains(rt->LocalRect(), localPoint);
}

}  // namespace qv::ui
