#pragma once
// Maps between world space and positions on the current level's track: a distance along it (world units
// from the start) and a sideways offset (+ to the track's right).
//
//     road.SetSpline(levelSpline);
//     road.Travel(heroBody, {distance, offset}, yaw);          // every physics step
//     SplineProjectionData gate = road.GetProjectionData(authoredGatePosition);
//
// Every query overwrites one shared sample (Result()); copy what you need at once. Distances beyond the
// track clamp to its ends; an offset keeps its full size there. Queries before SetSpline throw.
#include "engine/math/Math.h"
#include "engine/spline/Spline.h"
#include "game/foundation/datatypes/TrackData.h"

#include <optional>

namespace qv {
class GameObject;
class Rigidbody;
}  // namespace qv

namespace Game {

/// One evaluated point of the track.
struct SplineSample {
    qv::Vec3 Position{0};
    qv::Vec3 Forward = qv::kForward;
    qv::Vec3 Up = qv::kUp;
    qv::Vec3 Right = qv::kRight;
    /// Scale of sideways and upward offsets; 1 on our tracks.
    float Size = 1;
    /// 0 to 1 along the track.
    double Percent = 0;
};

class RoadService {
public:
    void SetSpline(const qv::Spline& spline);

    SplineProjectionData GetProjectionData(qv::Vec3 point);
    float GetDistance(qv::Vec3 point);
    float GetDistance(double percent) const;
    /// Straight-line distance between the point and its projection.
    float GetOffset(qv::Vec3 point);
    const SplineSample& Evaluate(float distance);
    /// The sample shifted right by offset.x and up by offset.y.
    qv::Vec3 GetPosition(qv::Vec2 offset) const;
    qv::Vec3 GetPosition(float distance, qv::Vec2 offset);
    /// The track's rotation at the sample, turned further by Euler degrees in its own frame.
    qv::Quat GetRotation(qv::Vec3 eulerOffset) const;
    void Travel(qv::GameObject& object, float distance, qv::Vec2 positionOffset, qv::Vec3 rotationOffset);
    const SplineSample& Travel(qv::Rigidbody& body, float distance, float offset, float yawOffset);
    const SplineSample& Travel(qv::Rigidbody& body, SplinePosition position, float yawOffset);
    void TravelToPercent(qv::GameObject& object, double percent);
    void TravelToPercent(qv::Rigidbody& body, double percent);

    float Length() const { return _length; }
    const SplineSample& Result() const { return _result; }

private:
    const qv::Spline& Require() const;
    void SampleAt(double percent);
    static qv::Quat TrackRotation(const SplineSample& sample);

    std::optional<qv::Spline> _spline;
    float _length = 0;
    SplineSample _result;
};

}  // namespace Game
