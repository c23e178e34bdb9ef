/*
 * Converts between world points, distances and percents along the track, and places objects on it.
 * SampleAt writes one shared sample, `_result`, which the position and rotation getters without a
 * distance then read. Any call that samples replaces it, so those getters must directly follow the
 * sampling they rely on.
 */
#include "game/foundation/services/RoadService.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <glm/gtx/norm.hpp>

#include <stdexcept>

namespace Game {

namespace {
constexpr float kNearZero = 1e-10f;
}  // namespace

// The length is cached for the percent-to-distance conversions, so a new track has to come through
// here. The shared sample still describes the old track until the next sampling call.
void RoadService::SetSpline(const qv::Spline& spline) {
    _spline = spline;
    _length = _spline->Length();
}

const qv::Spline& RoadService::Require() const {
    if (!_spline) throw std::logic_error("RoadService: no track was set");
    return *_spline;
}

void RoadService::SampleAt(double percent) {
    const qv::Spline& spline = Require();
    const float p = static_cast<float>(percent);
    _result.Percent = percent;
    _result.Position = spline.PositionAt(p);
    _result.Forward = spline.ForwardAt(p);
    // Up and Right come from the same rotation that objects receive, so offsets and orientation
    // agree.
    const qv::Quat rotation = TrackRotation(_result);
    _result.Up = rotation * qv::kUp;
    _result.Right = rotation * qv::kRight;
    _result.Size = 1;
}

qv::Quat RoadService::TrackRotation(const SplineSample& sample) {
    // A near-zero forward has no direction to look along, so identity stands in.
    if (glm::length2(sample.Forward) < kNearZero) return qv::IdentityQuat();
    return qv::LookRotation(sample.Forward, qv::kUp);
}

SplineProjectionData RoadService::GetProjectionData(qv::Vec3 point) {
    SampleAt(Require().Project(point));
    const qv::Quat rotation = TrackRotation(_result);
    const float yaw = qv::QuatToEuler(rotation).y;
    // Undoing the track's yaw turns the sideways direction into local x, which gives a signed
    // offset, unlike the plain length from GetOffset.
    const qv::Vec3 local = qv::EulerToQuat({0, -yaw, 0}) * (point - _result.Position);
    return SplineProjectionData(_result.Position, rotation, static_cast<float>(_result.Percent) * _length, local.x);
}

float RoadService::GetDistance(qv::Vec3 point) { return Require().Project(point) * _length; }

float RoadService::GetDistance(double percent) const {
    Require();
    return static_cast<float>(_length * percent);
}

float RoadService::GetOffset(qv::Vec3 point) {
    SampleAt(Require().Project(point));
    return glm::length(point - _result.Position);
}

// Distances beyond either end stay at that end. The returned reference is to the shared sample, so
// copy it if it must outlive the next sampling call.
const SplineSample& RoadService::Evaluate(float distance) {
    SampleAt(qv::Clamp01(Require().Travel(0, distance)));
    return _result;
}

qv::Vec3 RoadService::GetPosition(qv::Vec2 offset) const {
    Require();
    if (glm::length2(offset) < kNearZero) return _result.Position;
    return _result.Position + (_result.Right * offset.x + _result.Up * offset.y) * _result.Size;
}

qv::Vec3 RoadService::GetPosition(float distance, qv::Vec2 offset) {
    Evaluate(distance);
    return GetPosition(offset);
}

qv::Quat RoadService::GetRotation(qv::Vec3 eulerOffset) const {
    Require();
    if (glm::length2(_result.Forward) < kNearZero) return qv::IdentityQuat();
    const qv::Quat track = TrackRotation(_result);
    if (glm::length2(eulerOffset) < kNearZero) return track;
    // Multiplying on the right applies the offset in the track's own frame, so a yaw offset turns
    // relative to the road.
    return track * qv::EulerToQuat(eulerOffset);
}

void RoadService::Travel(qv::GameObject& object, float distance, qv::Vec2 positionOffset, qv::Vec3 rotationOffset) {
    Evaluate(distance);
    object.SetPosition(GetPosition(positionOffset));
    object.SetRotation(GetRotation(rotationOffset));
}

const SplineSample& RoadService::Travel(qv::Rigidbody& body, float distance, float offset, float yawOffset) {
    Evaluate(distance);
    body.Owner().SetPosition(GetPosition({offset, 0}));
    body.Owner().SetRotation(GetRotation({0, yawOffset, 0}));
    return _result;
}

const SplineSample& RoadService::Travel(qv::Rigidbody& body, SplinePosition position, float yawOffset) {
    return Travel(body, position.Distance, position.Offset, yawOffset);
}

// Takes the percent as given, without the clamping Evaluate does.
void RoadService::TravelToPercent(qv::GameObject& object, double percent) {
    SampleAt(percent);
    object.SetPosition(_result.Position);
    object.SetRotation(TrackRotation(_result));
}

void RoadService::TravelToPercent(qv::Rigidbody& body, double percent) { TravelToPercent(body.Owner(), percent); }

}  // namespace Game
