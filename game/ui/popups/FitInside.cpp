#include "game/ui/popups/FitInside.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Game {

void FitInside::ApplyLayout() {
    auto* rect = Owner().GetComponent<qv::ui::RectTransform>();
    auto* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent) return;
    const qv::Vec2 room = parent->Size();
    const qv::Vec2 size = rect->SizeDelta();
    if (size.x <= 0 || size.y <= 0) return;
    _scale = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.01f, 1.0f);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    Owner().SetLocalScale({_scale, _scale, 1});
}

}  // namespace Game
