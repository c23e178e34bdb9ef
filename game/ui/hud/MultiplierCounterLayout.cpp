/*
 * Builds the badge as two nested objects: the root carries the view, the show tween and the canvas
 * group, and its Badge child holds the rays, the glow and the value. SetScale acts on the child,
 * so the pulse and the show tween are applied to different objects.
 */
#include "engine/scene/GameObject.h"
#include "game/foundation/components/UiKit.h"
#include "game/ui/hud/MultiplierCounterView.h"

namespace Game {

MultiplierCounterView& BuildMultiplierCounterView(qv::GameObject& parent) {
    using namespace UiKit;
    // A little right of the middle: centred, the value ran into the counters down the left side.
    auto& root = Element(parent, "MultiplierCounter", {0.5f, 1}, {0.5f, 0.5f}, {560, 360}, {70, -520});
    auto& badge = Element(root.Owner(), "Badge", {0.5f, 0.5f}, {0.5f, 0.5f}, {560, 360}, {0, 0});
    auto& rays = Picture(badge.Owner(), "Rays", "burst", {0.5f, 0.5f}, {0.5f, 0.5f}, {620, 620}, {0, 0});
    rays.SetColor(UiColor(0xFFE680, 0.75f));
    Picture(badge.Owner(), "Glow", "glow", {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 380}, {0, 0}).SetColor(UiColor(0xFFF3B0, 0.9f));
    auto& text = Label(badge.Owner(), "Value", "X1.0", 190, {620, 260}, {0, 0});
    text.SetColor(UiColor(0xFFD23F));
    text.SetOutline(kOutline, 28);

    auto& view = root.Owner().AddComponent<MultiplierCounterView>();
    view.SetParts(&text, &badge.Owner(), &rays.Owner());
    view.SetShowTween(&PopIn(root.Owner(), 0.35f));
    view.SetCanvasGroup(root.Owner().GetComponent<qv::ui::CanvasGroup>());
    // Comes last, once the parts, the tween and the canvas group are set, so the hide acts on a
    // fully wired view.
    view.HideImmediately();
    return view;
}

}  // namespace Game
