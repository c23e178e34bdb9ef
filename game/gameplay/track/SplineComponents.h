#pragma once
// Scene components that serve the authoring of tracks; no controller calls them during play.
//
//     auto& builder = object.AddComponent<SplineBuilder>();
//     builder.Segments = {{Tracks::Direction::None, 40}, {Tracks::Direction::Right, 12}, {Tracks::Direction::None, 30}};
//     builder.SetTarget(&levelView);        // receives the built track
//     builder.SetArena(&arena.Owner());     // moved to the track's end
//     builder.Rebuild();
//
//     auto& tracer = marker.AddComponent<FastSplineTracer>();
//     tracer.SetSpline(&levelView.Spline());
//     tracer.Distance = 25;                 // the marker sits 25 m along the track from the next frame on
//
//     auto& helper = object.AddComponent<SplineProjectionHelper>();
//     helper.SetSpline(&spline);
//     SplineSample s = helper.RoundProjection(0.35, 1);   // snapped to the nearest whole metre
//
// Lifetime: each holds the spline it reads by pointer; the spline must outlive it or be replaced first.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/Spline.h"
#include "game/foundation/services/RoadService.h"
#include "game/gameplay/track/TrackSegments.h"

#include <vector>

namespace Game {

class LevelView;

/// Builds a track spline from straight runs and quarter turns and puts the arena at its end.
class SplineBuilder : public qv::Component {
public:
    std::vector<Tracks::SegmentData> Segments;
    /// Points a Bezier segment is sampled into. Low values cut bends short; above ~64 they only cost.
    int SampleRate = 32;

    void SetTarget(LevelView* level) { _target = level; }
    void SetArena(qv::GameObject* arena) { _arena = arena; }
    const qv::Spline& Spline() const { return _spline; }
    const std::vector<Tracks::TrackPoint>& Points() const { return _points; }
    void Rebuild();

private:
    LevelView* _target = nullptr;
    qv::GameObject* _arena = nullptr;
    qv::Spline _spline;
    std::vector<Tracks::TrackPoint> _points;
};

/// Keeps its object at a distance along a spline, offset sideways and up, turned by a rotation offset.
class FastSplineTracer : public qv::Component {
public:
    /// Metres along the spline; the object moves on the next frame after a change.
    float Distance = 0;
    /// Metres to the right (x) and up (y), times the sample's size.
    qv::Vec2 PositionOffset{0};
    /// Euler degrees on top of the spline's rotation.
    qv::Vec3 RotationOffset{0};

    void SetSpline(const qv::Spline* spline) { _spline = spline; }
    void SetDistance(float distance);
    /// The percent reached from `start` after `distance` metres: 1 from a start of 1 or more, the clamped
    /// start for a distance of 0.
    double Travel(double start, float distance) const;
    void Evaluate(double percent, SplineSample& sample) const;
    void ApplyTransform();
    qv::Vec3 GetPosition() const;
    qv::Quat GetRotation() const;
    const SplineSample& Result() const { return _final; }
    /// How many times the object was moved; a frame whose distance did not change does no work.
    int Applied() const { return _applied; }

protected:
    void Update() override;

private:
    const qv::Spline* _spline = nullptr;
    float _lastDistance = 0;
    bool _placed = false;
    SplineSample _result, _final;
    int _applied = 0;
};

/// Projects points onto a spline and snaps positions to a grid of equal distances along it.
class SplineProjectionHelper : public qv::Component {
public:
    bool IsEnabled = true;

    void SetSpline(const qv::Spline* spline) { _spline = spline; }
    const SplineSample& GetProjection(qv::Vec3 position);
    const SplineSample& GetProjection(double percent);
    /// The sample at the grid step nearest `percent`; halves go to the even step.
    const SplineSample& RoundProjection(double percent, float gridSize);

private:
    const qv::Spline& Require() const;
    const qv::Spline* _spline = nullptr;
    SplineSample _result;
};

/// Marks the objects that the authoring tools project onto the track.
class SplineProjectionComponent : public qv::Component {};

/// The sample of a spline at a percent (clamped to 0..1): position, forward, up, right, size 1.
SplineSample SampleSpline(const qv::Spline& spline, double percent);

}  // namespace Game
