/*
 * Turns a phase into a pose for each kind of obstacle. Redraw applies the flags as a rest pose,
 * and UpdatePosition then overwrites or advances it. Axe, hammer and rotators set an absolute
 * angle, so repeated calls with one phase agree; column, rail column and saw add a turn per call,
 * so they should be updated once a frame.
 */
#include "game/gameplay/obstacles/ObstacleKinds.h"

#include "engine/time/Clock.h"
#include "framework/extensions/TransformExtensions.h"

#include <cmath>

namespace Game {

using namespace Zelmo::TransformExtensions;

void ObstacleAxeView::Redraw() { SetLocalRotationZ(MovingPart(), IsFlipped() ? -MaxAngle : MaxAngle); }

void ObstacleAxeView::UpdatePosition(float time) {
    // Phase 0 gives -90, 0.25 gives 0 and 0.5 gives 90. The unflipped axe takes the negated angle,
    // so it starts at 90, the same as its rest pose.
    const float a = -MaxAngle + 2 * MaxAngle * qv::Clamp01(GetSwingTime(time));
    SetLocalRotationZ(MovingPart(), IsFlipped() ? a : -a);
}

void ObstacleColumnView::UpdatePosition(float time) {
    const float step = RotationSpeed * qv::Time::Delta();
    MovingPart().Rotate({0, IsInverted() ? -step : step, 0});
}

void ObstacleHammerView::Redraw() {
    // Mirroring sets x scale to 1 or -1 and discards any other x scale; y and z are kept.
    const qv::Vec3 scale = Owner().LocalScale();
    Owner().SetLocalScale({IsFlipped() ? -1.0f : 1.0f, scale.y, scale.z});
    SetLocalRotationZ(MovingPart(), IsInverted() ? _angleRange.Min : _angleRange.Max);
}

float ObstacleHammerView::CurveTime(float time) const {
    // Wrapping a negative phase keeps the curve continuous as the hero passes. Phase -0.25 becomes
    // 0.75, then 1.45 after the shift, and fmod leaves 0.45; inverted, 2.15 leaves 0.15.
    const float t = time < 0 ? time + 1 : time;
    const float shift = IsInverted() ? 2 * TimeShift : TimeShift;
    return std::fmod(t + shift, 1.0f);
}

void ObstacleHammerView::UpdatePosition(float time) {
    const float c = _curve.Evaluate(CurveTime(time));
    // The clamp keeps a curve that overshoots 0..1 inside the angle range.
    SetLocalRotationZ(MovingPart(), _angleRange.Min + (_angleRange.Max - _angleRange.Min) * qv::Clamp01(c));
}

void ObstacleRailColumnView::Redraw() { SetLocalX(MovingPart(), IsInverted() ? -OffsetX : OffsetX); }

void ObstacleRailColumnView::UpdatePosition(float time) {
    // Phase 0.1 gives a swing of 0.2 and x = -1.5, or 1.5 when inverted.
    const float x = -OffsetX + 2 * OffsetX * qv::Clamp01(GetSwingTime(time));
    SetLocalX(MovingPart(), IsInverted() ? -x : x);
    MovingPart().Rotate({0, RotationSpeed * qv::Time::Delta(), 0});
}

void ObstacleRotatorDoubleView::Redraw() { SetLocalRotationY(MovingPart(), IsFlipped() ? 180.0f : 0.0f); }

void ObstacleRotatorDoubleView::UpdatePosition(float time) {
    const float a = time * 360 + 90;
    // Subtracting from 180 reverses the turn: at phase 0.25 the angle is 180, or 0 when flipped.
    SetLocalRotationY(MovingPart(), IsFlipped() ? 180 - a : a);
}

void ObstacleRotatorView::Redraw() { SetLocalRotationY(MovingPart(), IsFlipped() ? 180.0f : 0.0f); }

void ObstacleRotatorView::UpdatePosition(float time) {
    const float a = time * 360;
    SetLocalRotationY(MovingPart(), IsFlipped() ? 180 - a : a);
}

void ObstacleSawView::Redraw() {
    // UpdatePosition reads this stored speed, not the flag, so a changed flag takes effect only
    // through Redraw.
    _speed = IsFlipped() ? -RotationSpeed : RotationSpeed;
    const qv::Vec3 scale = MovingPart().LocalScale();
    MovingPart().SetLocalScale({IsFlipped() ? -1.0f : 1.0f, scale.y, scale.z});
}

void ObstacleSawView::UpdatePosition(float time) { AddLocalRotationZ(MovingPart(), _speed * qv::Time::Delta()); }

void SpikesBaseView::SetTransform(qv::Vec3 position, qv::Quat rotation) {
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
}

SpikesData SpikesBaseView::GetData() const {
    SpikesData data;
    data.Size = _size;
    data.Position = Owner().Position();
    data.Rotation = Owner().Rotation();
    return data;
}

}  // namespace Game
