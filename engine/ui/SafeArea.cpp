/*
 * Converts the safe area's insets to anchor fractions, so a left inset of 50 on a screen 1000 wide
 * gives a minimum x anchor of 0.05; without a RectTransform or system it does nothing.
 */
#include "engine/ui/SafeArea.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace qv::ui {

void SafeArea::ApplyLayout() {
    auto* rt = Owner().GetComponent<RectTransform>();
    auto* system = UiSystem::For(Owner().GetWorld());
    if (!rt || !system) return;
    Vec2 screen(system->ScreenSize());
    Vec4 in = system->SafeArea();  // left, bottom, right, top
    rt->SetAnchors({in.x / screen.x, in.y / screen.y}, {1 - in.z / screen.x, 1 - in.w / screen.y});
    rt->SetSizeDelta(Vec2(0));
    rt->SetAnchoredPosition(Vec2(0));
}

}  // namespace qv::ui
