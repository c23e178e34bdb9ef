/*
 * Turns percents and distances along a spline into samples of position and axes. SampleSpline is
 * the common step: the builder uses it to put the arena at the track's end, the tracer to pose its
 * object, the projection helper to answer queries. A builder's new segments take effect on
 * Rebuild, while the tracer polls its distance in Update.
 */
#include "game/gameplay/track/SplineComponents.h"

#include "game/gameplay/level/LevelView.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

SplineSample SampleSpline(const qv::Spline& spline, double percent) {
    SplineSample sample;
    sample.Percent = std::clamp(percent, 0.0, 1.0);
    const float p = static_cast<float>(sample.Percent);
    sample.Position = spline.PositionAt(p);
    sample.Forward = spline.ForwardAt(p);
    sample.Up = qv::kUp;
    // With up as +y and forward as +z this gives +x. Forward must not be parallel to up, or the
    // cross product is zero and has no direction to normalize.
    sample.Right = glm::normalize(glm::cross(sample.Up, sample.Forward));
    sample.Size = 1;
    return sample;
}

void SplineBuilder::Rebuild() {
    _points = Tracks::BuildTrackPoints(Segments);
    _spline = qv::Spline(Tracks::SampleTrackPoints(_points, SampleRate));
    if (_target) _target->SetSpline({_spline.ControlPoints(), false});
    if (_arena) {
        const SplineSample end = SampleSpline(_spline, 1);
        _arena->SetPosition(end.Position);
        _arena->SetRotation(qv::LookRotation(end.Forward, end.Up));
    }
}

void FastSplineTracer::Update() {
    // The flag forces the first placement even at distance 0, which equals the initial last
    // distance.
    if (_placed && Distance == _lastDistance) return;
    SetDistance(Distance);
    _lastDistance = Distance;
    _placed = true;
}

void FastSplineTracer::SetDistance(float distance) {
    if (!_spline) return;
    // Measured from the spline's start, so repeated calls with 25 land on one spot instead of
    // adding up.
    Evaluate(Travel(0, distance), _result);
    ApplyTransform();
}

double FastSplineTracer::Travel(double start, float distance) const {
    if (start >= 1) return 1;
    const double clamped = std::clamp(start, 0.0, 1.0);
    if (distance == 0 || !_spline) return clamped;
    return _spline->Travel(static_cast<float>(clamped), distance);
}

void FastSplineTracer::Evaluate(double percent, SplineSample& sample) const {
    if (_spline) sample = SampleSpline(*_spline, percent);
    sample.Percent = std::clamp(percent, 0.0, 1.0);
}

void FastSplineTracer::ApplyTransform() {
    _final = _result;
    Owner().SetPosition(GetPosition());
    Owner().SetRotation(GetRotation());
    ++_applied;
}

qv::Vec3 FastSplineTracer::GetPosition() const {
    qv::Vec3 p = _final.Position;
    if (PositionOffset != qv::Vec2(0))
        p += _final.Right * PositionOffset.x * _final.Size + _final.Up * PositionOffset.y * _final.Size;
    return p;
}

qv::Quat FastSplineTracer::GetRotation() const {
    if (_final.Forward == qv::Vec3(0)) return qv::IdentityQuat();
    const qv::Quat look = qv::LookRotation(_final.Forward, _final.Up);
    return RotationOffset != qv::Vec3(0) ? look * qv::EulerToQuat(RotationOffset) : look;
}

const qv::Spline& SplineProjectionHelper::Require() const {
    if (!_spline) throw std::logic_error("SplineProjectionHelper: no spline to project onto");
    return *_spline;
}

const SplineSample& SplineProjectionHelper::GetProjection(qv::Vec3 position) {
    _result = SampleSpline(Require(), Require().Project(position));
    return _result;
}

const SplineSample& SplineProjectionHelper::GetProjection(double percent) {
    _result = SampleSpline(Require(), percent);
    return _result;
}

const SplineSample& SplineProjectionHelper::RoundProjection(double percent, float gridSize) {
    const double length = Require().Length();
    if (length <= 0 || gridSize <= 0) return GetProjection(percent);
    // On a 50 m spline with a 4 m grid, 0.33 is 16.5 m or 4.125 steps, so step 4 gives 16 m,
    // percent 0.32. A step past the end, such as 12 m on 11 m, is clamped to 1 by SampleSpline.
    const int n = qv::RoundToInt(length * percent / gridSize);
    return GetProjection(n * gridSize / length);
}

}  // namespace Game
