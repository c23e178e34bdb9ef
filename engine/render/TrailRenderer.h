#pragma once
// A ribbon left behind a moving object: the places it passed in the last `time` seconds, newest first. Its
// colour runs from the start colour at the object to the end colour at the tail, alpha included.
//
//     auto& trail = boss.AddComponent<qv::TrailRenderer>();
//     trail.SetTime(0.35f);
//     trail.SetWidth(1.2f);
//     trail.SetColors({1, 1, 1, 0.6f}, {1, 1, 1, 0});
//     trail.Clear();                       // after a jump: no streak across the cut
//
// The trail samples its object's world position once a tick (game time, so slow motion stretches it) and
// draws through a MeshRenderer on a root object of its own, so it stays in the world while its object moves.
// It is drawn unlit and see-through, lying across the world's up axis. Disabling the trail clears it.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <deque>

namespace qv {

class MeshRenderer;

class TrailRenderer : public Component {
public:
    ~TrailRenderer() override;

    /// Seconds a point stays; 0 or below clears the trail and draws nothing.
    float Time() const { return _time; }
    void SetTime(float seconds) {
        _time = seconds;
        if (seconds <= 0) Clear();
    }
    /// While off the trail adds no points: what it drew shrinks away behind the object.
    bool IsEmitting() const { return _emitting; }
    void SetEmitting(bool on) { _emitting = on; }
    float Width() const { return _width; }
    void SetWidth(float metres) { _width = metres < 0 ? 0 : metres; }
    Vec4 StartColor() const { return _startColor; }
    Vec4 EndColor() const { return _endColor; }
    void SetStartColor(Vec4 color) { _startColor = color; }
    void SetEndColor(Vec4 color) { _endColor = color; }
    void SetColors(Vec4 start, Vec4 end) { _startColor = start, _endColor = end; }
    /// Forgets every point: the trail starts again from where the object is.
    void Clear();
    /// Points held now, newest first.
    size_t PointCount() const { return _points.size(); }
    /// The renderer that draws the ribbon; null until the trail has had two points.
    MeshRenderer* Renderer() const;

protected:
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    struct Point {
        Vec3 position;
        double time;
    };
    std::deque<Point> _points;
    float _time = 0.5f;
    float _width = 0.3f;
    Vec4 _startColor{1}, _endColor{1, 1, 1, 0};
    Handle<GameObject> _drawn;
    bool _emitting = true;
    double _now = 0;
};

}  // namespace qv
