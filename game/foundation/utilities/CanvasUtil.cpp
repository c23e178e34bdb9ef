/*
 * Converts points between world, screen and canvas coordinates. Each call fetches the canvas,
 * camera and rect it needs afresh and returns a neutral value, zero or a scale of 1, when one is
 * null.
 */
#include "game/foundation/utilities/CanvasUtil.h"

namespace Game {

qv::Vec2 CanvasUtil::WorldToCanvasPosition(qv::Vec3 world) const {
    auto* canvas = _canvas.Get();
    auto* camera = _camera.Get();
    auto* rect = _rect.Get();
    if (!canvas || !camera || !rect) return qv::Vec2(0);
    const qv::IVec2 screen = canvas->ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return qv::Vec2(0);
    const qv::Vec3 point = camera->WorldToScreenPoint(world, screen);
    const qv::Vec2 viewport{point.x / static_cast<float>(screen.x), point.y / static_cast<float>(screen.y)};
    const qv::Vec2 size = rect->SizeDelta().x > 0 ? rect->SizeDelta() : canvas->Size();
    // Moves the origin from the corner to the centre: on a width of 1000, a viewport x of 0.75
    // gives 250.
    return {size.x * viewport.x - size.x / 2, size.y * viewport.y - size.y / 2};
}

qv::Vec3 CanvasUtil::CanvasToWorldPosition(qv::Vec3 screenPoint) const {
    auto* canvas = _canvas.Get();
    auto* camera = _camera.Get();
    if (!canvas || !camera) return qv::Vec3(0);
    const auto ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y}, canvas->ScreenSize());
    // z is the distance factor along the ray, measured from its origin.
    return ray.origin + ray.direction * screenPoint.z;
}

qv::Vec2 CanvasUtil::ScreenPointToAnchoredPosition(qv::Vec2 screenPoint) const {
    auto* canvas = _canvas.Get();
    const float scale = canvas ? canvas->ScaleFactor() : 0;
    // Also stops a division by zero. The result below is not re-centred: 300 pixels at scale 2
    // give 150.
    if (!canvas || !(scale > 0)) return qv::Vec2(0);
    return screenPoint / scale;
}

float CanvasUtil::GetScaleFactor() const {
    auto* canvas = _canvas.Get();
    return canvas ? canvas->ScaleFactor() : 1;
}

}  // namespace Game
