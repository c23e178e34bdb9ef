#include "game/ui/popups/CanvasLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayer.h"
#include "game/ui/popups/PopupKit.h"

namespace Game {

CanvasView& BuildCanvasView(qv::Scene& scene, qv::GameObject* parent) {
    qv::GameObject& root = parent ? parent->CreateChild("Canvas") : scene.CreateObject("Canvas");
    auto& canvas = root.AddComponent<qv::ui::Canvas>();
    canvas.SetLayer(qv::ui::UiLayer::HeadsUp);
    canvas.SetMatch(0.5f);
    auto& rect = root.AddComponent<qv::ui::RectTransform>();
    rect.Stretch();

    auto& bars = PopupKit::Stretched(root, "HealthBars");
    auto& barsCanvas = bars.Owner().AddComponent<qv::ui::Canvas>();
    barsCanvas.SetLayer(qv::ui::UiLayer::HealthBars);
    barsCanvas.SetTakesHits(false);

    auto& tap = PopupKit::Stretched(root, "StartTap");
    tap.Owner().AddComponent<qv::ui::Canvas>().SetLayer(qv::ui::UiLayer::StartTap);
    // Clear but hit: the whole screen is the button.
    auto& area = tap.Owner().AddComponent<qv::ui::Image>();
    area.SetColor({1, 1, 1, 0});
    auto& button = tap.Owner().AddComponent<SimpleButton>();
    button.SetAnimation(false);

    PopupKit::Stretched(root, "Popups");

    auto& view = root.AddComponent<CanvasView>();
    view.SetParts({&rect, &bars, &canvas, &button});
    return view;
}

qv::GameObject* PopupsRoot(CanvasView& canvas) { return canvas.Owner().Find("Popups"); }

}  // namespace Game
