#include "game/ui/popups/CanvasLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayer.h"
#include "engine/time/Clock.h"
#include "game/ui/popups/PopupKit.h"

#include <cmath>

namespace Game {

namespace {

/// Breathes its object's scale a few per cent about 1, so a prompt reads as something to act on.
class BreathingScale : public qv::Component {
protected:
    void Update() override {
        _time += qv::Time::Delta();
        Owner().SetLocalScale(qv::Vec3(1 + 0.06f * std::sin(_time * 5.0f)));
    }

private:
    float _time = 0;
};

}  // namespace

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
    // Shown with the start tap, so only while the level waits for it: over the road, between hero and gate.
    auto& prompt = PopupKit::Label(tap.Owner(), "Prompt", "TAP TO PLAY", 96, {900, 150}, {0, -200});
    PopupKit::Localized(prompt, "TapToPlay");
    prompt.Owner().AddComponent<BreathingScale>();

    PopupKit::Stretched(root, "Popups");

    auto& view = root.AddComponent<CanvasView>();
    view.SetParts({&rect, &bars, &canvas, &button});
    return view;
}

qv::GameObject* PopupsRoot(CanvasView& canvas) { return canvas.Owner().Find("Popups"); }

}  // namespace Game
