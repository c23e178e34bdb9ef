/*
 * Holds what the moving kinds share: flags, placement, the moving part and the triangle wave.
 */
#include "game/gameplay/obstacles/ObstacleView.h"

#include "engine/scene/GameObject.h"

#include <cmath>

namespace Game {

qv::GameObject& ObstacleView::MovingPart() const {
    qv::GameObject* part = _transform.Get();
    return part ? *part : Owner();
}

// Both flags must be stored before Redraw, which reads them.
void ObstacleView::Initialize(bool isInverted, bool isFlipped) {
    _isInverted = isInverted;
    _isFlipped = isFlipped;
    Redraw();
}

void ObstacleView::SetTransform(qv::Vec3 position, qv::Quat rotation) {
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
}

float ObstacleView::GetSwingTime(float time) {
    const float t = std::fabs(time);
    // Expects |time| below 1: 0.25 and 0.75 both give 0.5.
    return t >= 0.5f ? 1 - 2 * std::fmod(t, 0.5f) : 2 * t;
}

}  // namespace Game
