/*
 * Positions the tutorial hand and moves elements between canvases without a visible jump. The
 * parts are looked up through their handles at each use, so a missing hand is skipped or reads as
 * zero. A move measures the element in screen pixels under the old parent, then solves for the
 * local values that give the same pixels under the new one.
 */
#include "game/ui/tutorial/FocusedTutorialView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Game {

void FocusedTutorialView::SetParts(qv::ui::RectTransform* container, qv::ui::RectTransform* handTransform,
                                   qv::ui::RectTransform* handLocalTransform) {
    _container = container;
    _handTransform = handTransform;
    _handLocalTransform = handLocalTransform;
}

void FocusedTutorialView::SetHandLocalPosition(float x, float y) {
    if (auto* hand = _handLocalTransform.Get()) hand->SetAnchoredPosition({x, y});
}

qv::Vec2 FocusedTutorialView::HandLocalPosition() const {
    auto* hand = _handLocalTransform.Get();
    return hand ? hand->AnchoredPosition() : qv::Vec2(0);
}

void FocusedTutorialView::MoveKeepingPlace(qv::GameObject& element, qv::GameObject* parent) {
    auto* rect = element.GetComponent<qv::ui::RectTransform>();
    if (!rect) {
        element.SetParent(parent, true);
        return;
    }
    // Screen pixels are what both canvases share: their scale factors and the parents' scales may differ.
    auto pixels = [](const qv::ui::RectTransform& r) {
        const qv::ui::Canvas* canvas = r.GetCanvas();
        return canvas ? canvas->ScaleFactor() : 1.0f;
    };
    // Must be read before the parent changes, while the element still has its old canvas and
    // scales.
    const qv::ui::UiXform before = rect->LocalToCanvas();
    const float beforePixels = pixels(*rect);
    const qv::Vec2 screenPivot = before.offset * beforePixels;
    const qv::Vec2 screenScale = before.scale * beforePixels;

    element.SetParent(parent);
    const float afterPixels = pixels(*rect);
    qv::Vec2 parentScale{1};
    if (auto* parentRect = rect->ParentRect()) parentScale = parentRect->LocalToCanvas().scale;
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    const qv::Vec3 local = element.LocalScale();
    // Going from canvas factor 2 to 4, an element of scale 1 at (100, 50) covers pixel (200, 100),
    // so under an unscaled parent it gets scale 0.5 and position (50, 25).
    element.SetLocalScale({safeDiv(screenScale.x, parentScale.x * afterPixels), safeDiv(screenScale.y, parentScale.y * afterPixels),
                           local.z});
    rect->SetCanvasPosition(screenPivot / afterPixels);
}

}  // namespace Game
