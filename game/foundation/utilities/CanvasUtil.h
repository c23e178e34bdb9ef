#pragma once
// Conversions between the game camera's world and the interface canvas: health bars follow their
// monsters, flying gems start on the track.
//
// Lifetime: holds the canvas, its rectangle and the camera by checked handles; a missing one answers zero.
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class CanvasUtil {
public:
    CanvasUtil(qv::ui::Canvas& canvas, qv::ui::RectTransform& canvasRect, qv::Camera& camera)
        : _canvas(&canvas), _rect(&canvasRect), _camera(&camera) {}

    /// Canvas units from the canvas centre.
    qv::Vec2 WorldToCanvasPosition(qv::Vec3 world) const;
    /// x, y in screen pixels (origin bottom left), z metres from the camera.
    qv::Vec3 CanvasToWorldPosition(qv::Vec3 screenPoint) const;
    /// Canvas units from the canvas rectangle's bottom left; (0, 0) without a canvas.
    qv::Vec2 ScreenPointToAnchoredPosition(qv::Vec2 screenPoint) const;
    float GetScaleFactor() const;

private:
    qv::Handle<qv::ui::Canvas> _canvas;
    qv::Handle<qv::ui::RectTransform> _rect;
    qv::Handle<qv::Camera> _camera;
};

}  // namespace Game
