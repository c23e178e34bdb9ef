/*
 * Picks one scale that fits the panel to its parent and clears the banner, then centres the panel
 * and lifts it by what is still missing.
 */
#include "game/ui/popups/FitInside.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/BannerSize.h"

#include <algorithm>

namespace Game {

float FitInside::BannerHeightInParent() const {
    const qv::ui::Canvas* canvas = nullptr;
    // The nearest canvas above gives the factor that turns the banner's pixels into layout units.
    for (const qv::GameObject* o = Owner().Parent(); o && !canvas; o = o->Parent()) canvas = o->GetComponent<qv::ui::Canvas>();
    if (!canvas) return 0;
    const float scale = canvas->ScaleFactor();
    return scale > 0 ? qv::platform::BannerPixels(canvas->ScreenSize()).y / scale : 0;
}

void FitInside::ApplyLayout() {
    auto* rect = Owner().GetComponent<qv::ui::RectTransform>();
    auto* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent) return;
    const qv::Vec2 room = parent->Size();
    const qv::Vec2 size = rect->SizeDelta();
    // An empty size would divide by zero below, so the last placement stays.
    if (size.x <= 0 || size.y <= 0) return;
    float scale = std::min(room.x / size.x, room.y / size.y);
    // All but the free band at the panel's foot stands above the banner: shrink it until it can, then lift it
    // as far as it must.
    const float banner = BannerHeightInParent();
    // Capped at half the height, which keeps the divisor in the next step above zero.
    const float free = std::clamp(_freeBottom, 0.0f, size.y * 0.5f);
    if (room.y > banner) scale = std::min(scale, (room.y - banner) / (size.y - free));
    _scale = std::clamp(scale, 0.01f, 1.0f);
    const float bottom = (room.y - size.y * _scale) / 2;
    // With a 1920 panel in 1920 of room, banner 160 and no free band, the scale is 1760/1920, the
    // bottom gap 80 and the lift 80.
    const float lift = std::max(0.0f, banner - (bottom + free * _scale));
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, lift});
    Owner().SetLocalScale({_scale, _scale, 1});
}

}  // namespace Game
