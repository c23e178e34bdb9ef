/*
 * Turns a list of points into a flat strip of triangles and hands it to a MeshRenderer on the same
 * object. Each setter stores its value and then calls Rebuild, which makes a whole new mesh, so
 * changing both colours through SetColors costs one rebuild rather than two. Ribbons share one
 * material and differ only through their vertices.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace qv {

MeshData BuildRibbon(const std::vector<Vec3>& points, float width, Vec4 start, Vec4 end, Vec3 up) {
    MeshData mesh;
    mesh.name = "Ribbon";
    if (points.size() < 2) return mesh;
    float total = 0;
    std::vector<float> along{0};
    // Running length at each point: points at z = 0, 1 and 4 give 0, 1 and 4, so the middle one
    // takes its colour a quarter of the way along.
    for (size_t i = 1; i < points.size(); ++i) along.push_back(total += glm::length(points[i] - points[i - 1]));
    for (size_t i = 0; i < points.size(); ++i) {
        // The neighbours on both sides give the direction, so a corner is cut across its two
        // segments together; an end point stands in for its own missing neighbour.
        const Vec3 a = points[i > 0 ? i - 1 : 0], b = points[i + 1 < points.size() ? i + 1 : i];
        Vec3 side = glm::cross(up, b - a);
        // A segment along `up` (or two points in one place) has no across: fall back to the x axis.
        side = glm::length(side) > 1e-6f ? glm::normalize(side) : Vec3(1, 0, 0);
        // With all points in one place the length is 0, so the point's index spreads the colours
        // instead of a division by zero.
        const float t = total > 0 ? along[i] / total : static_cast<float>(i) / static_cast<float>(points.size() - 1);
        const Vec4 color = glm::mix(start, end, t);
        for (float s : {-0.5f, 0.5f}) {
            mesh.positions.push_back(points[i] + side * (width * s));
            mesh.normals.push_back(up);
            mesh.colors.push_back(color);
        }
        if (i == 0) continue;
        const auto v = static_cast<uint32_t>(2 * i);
        // Joins this pair of vertices to the previous pair: point 1 gives 0, 2, 1 and 1, 2, 3.
        mesh.indices.insert(mesh.indices.end(), {v - 2, v, v - 1, v - 1, v, v + 1});
    }
    mesh.ComputeBounds();
    return mesh;
}

MaterialPtr RibbonMaterial() {
    static const MaterialPtr material = [] {
        auto m = std::make_shared<Material>();
        m->name = "Ribbon";
        m->blend = BlendMode::Transparent;
        m->unlit = true;
        m->doubleSided = true;
        m->gloss = 0;
        m->rim = 0;
        return m;
    }();
    return material;
}

void LineRenderer::SetPositions(std::vector<Vec3> positions) {
    _positions = std::move(positions);
    Rebuild();
}
void LineRenderer::SetWidth(float metres) {
    _width = metres < 0 ? 0 : metres;
    Rebuild();
}
void LineRenderer::SetStartColor(Vec4 color) { SetColors(color, _endColor); }
void LineRenderer::SetEndColor(Vec4 color) { SetColors(_startColor, color); }
void LineRenderer::SetColors(Vec4 start, Vec4 end) {
    _startColor = start;
    _endColor = end;
    Rebuild();
}

void LineRenderer::Rebuild() {
    // A renderer that already exists must go on from here, so that its old ribbon is taken away.
    if (_positions.size() < 2 && !_renderer) return;
    if (!_renderer) {
        // A MeshRenderer already on the object is taken over, and its material, shadow settings
        // and mesh are replaced.
        _renderer = Owner().GetComponent<MeshRenderer>();
        if (!_renderer) _renderer = &Owner().AddComponent<MeshRenderer>();
        _renderer->SetMaterial(RibbonMaterial());
        _renderer->SetCastsShadows(false);
        _renderer->SetReceivesShadows(false);
    }
    _renderer->SetMesh(_positions.size() < 2 ? nullptr
                                             : std::make_shared<const MeshData>(BuildRibbon(_positions, _width, _startColor, _endColor)));
}

}  // namespace qv
