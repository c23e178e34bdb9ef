#include "game/ui/hud/TransitionView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiLayer.h"
#include "game/foundation/components/UiKit.h"

namespace Game {

void TransitionView::SetColor(qv::Vec4 color) {
    if (_image) _image->SetColor(color);
}

void TransitionView::SetAlpha(float alpha) {
    if (!_image) return;
    qv::Vec4 color = _image->Color();
    color.a = alpha;
    _image->SetColor(color);
}

TransitionView& BuildTransitionView(qv::Scene& scene, qv::GameObject* parent) {
    qv::ui::Canvas& canvas = UiKit::MakeCanvas(scene, "Transition", qv::ui::UiLayer::TransitionCover, parent);
    canvas.Owner().GetComponent<qv::ui::RectTransform>()->Stretch();
    auto& image = canvas.Owner().AddComponent<qv::ui::Image>();
    image.SetRaycastTarget(false);
    // The cover hides the world as a popup's dimmer does: behind it, the world is drawn at the cost such a
    // dimmer allows (the level's first pictures come up under it as the cover fades).
    image.SetBackdrop(true);
    auto& view = canvas.Owner().AddComponent<TransitionView>();
    view.SetImage(&image);
    return view;
}

}  // namespace Game
