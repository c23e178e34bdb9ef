#include "engine/scene/GameObject.h"
#include "game/foundation/components/UiKit.h"
#include "game/ui/hud/PowerBarView.h"

namespace Game {

PowerBarView& BuildPowerBarView(qv::GameObject& parent) {
    using namespace UiKit;
    // Right of the squad and clear of the bottom buttons: the thumb that taps does not cover it.
    auto& root = Element(parent, "PowerBar", {1, 0.5f}, {1, 0.5f}, {220, 860}, {-30, -60});
    Picture(root.Owner(), "Back", "power_bar_back", {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 720}, {0, 40});
    auto& fill = Picture(root.Owner(), "Fill", "power_bar_fill", {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 720}, {0, 40});
    fill.SetType(qv::ui::Image::Type::Filled);
    fill.SetFillMethod(qv::ui::FillMethod::Vertical);
    fill.SetFillOrigin(0);  // from the bottom
    fill.SetFillAmount(0);
    auto& tap = Label(root.Owner(), "Tap", "TAP!", 78, {220, 100}, {0, -390});
    tap.SetColor(UiColor(0xFFD23F));

    auto& view = root.Owner().AddComponent<PowerBarView>();
    view.SetFill(&fill);
    view.SetShowTween(&PopIn(root.Owner()));
    view.SetCanvasGroup(root.Owner().GetComponent<qv::ui::CanvasGroup>());
    view.HideImmediately();
    return view;
}

}  // namespace Game
