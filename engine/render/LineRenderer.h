#pragma once
// A flat ribbon through points: a streak, a beam, an aim line. Its colour runs from the start colour at the
// first point to the end colour at the last, alpha included, and it is drawn unlit and see-through.
//
//     auto& line = go.AddComponent<qv::LineRenderer>();
//     line.SetPositions({{0, 0.1f, 0}, {0, 0.1f, 6}});    // the object's own space
//     line.SetWidth(0.4f);
//     line.SetColors({1, 0.8f, 0.2f, 1}, {1, 0.8f, 0.2f, 0});
//
// The ribbon lies across the object's up axis (seen from above it has its full width). It is drawn by a
// MeshRenderer that the line adds to its object on first use; fewer than two points draw nothing.
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Component.h"

#include <vector>

namespace qv {

class MeshRenderer;

/// The ribbon's mesh: two vertices a point, `width` apart across `up`, coloured from `start` to `end` by
/// the distance along the points. Empty for fewer than two points.
MeshData BuildRibbon(const std::vector<Vec3>& points, float width, Vec4 start, Vec4 end, Vec3 up = Vec3(0, 1, 0));
/// The shared material of ribbons: unlit, see-through, both faces, coloured by the vertices.
MaterialPtr RibbonMaterial();

class LineRenderer : public Component {
public:
    const std::vector<Vec3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vec3> positions);
    /// Metres across the ribbon.
    float Width() const { return _width; }
    void SetWidth(float metres);
    Vec4 StartColor() const { return _startColor; }
    Vec4 EndColor() const { return _endColor; }
    void SetStartColor(Vec4 color);
    void SetEndColor(Vec4 color);
    void SetColors(Vec4 start, Vec4 end);
    /// The renderer that draws the ribbon; null until the line has points.
    MeshRenderer* Renderer() const { return _renderer; }

protected:
    void OnEnable() override { Rebuild(); }

private:
    void Rebuild();

    std::vector<Vec3> _positions;
    float _width = 0.2f;
    Vec4 _startColor{1}, _endColor{1};
    MeshRenderer* _renderer = nullptr;
};

}  // namespace qv
