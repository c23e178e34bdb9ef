/*
 * Records where the owner has been, drops points that have grown too old, and rebuilds the whole
 * ribbon mesh from the rest each tick. The ribbon hangs on a separate object, made once there are
 * two points and destroyed with the trail.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

#include <vector>

namespace qv {

TrailRenderer::~TrailRenderer() {
    if (auto* drawn = _drawn.Get()) drawn->Destroy();
}

MeshRenderer* TrailRenderer::Renderer() const {
    auto* drawn = _drawn.Get();
    return drawn ? drawn->GetComponent<MeshRenderer>() : nullptr;
}

// Takes away just the mesh: the drawn object stays, ready for the next ribbon.
void TrailRenderer::Clear() {
    _points.clear();
    if (auto* renderer = Renderer()) renderer->SetMesh(nullptr);
}

void TrailRenderer::LateUpdate() {
    _now += qv::Time::Delta();
    const Vec3 here = Owner().Position();
    // A still object adds no point: the tail catches up with it and the trail shrinks away.
    if (_emitting && _time > 0) {
        // Refreshing the front point's time keeps it while older ones expire, until one is left
        // and the mesh goes.
        if (_points.empty() || glm::length(_points.front().position - here) > 1e-4f) _points.push_front({here, _now});
        else _points.front().time = _now;
    }
    while (!_points.empty() && _now - _points.back().time > _time) _points.pop_back();

    std::vector<Vec3> positions;
    for (const Point& p : _points) positions.push_back(p.position);
    if (positions.size() < 2) {
        if (auto* renderer = Renderer()) renderer->SetMesh(nullptr);
        return;
    }
    // Tested each time a ribbon is due, so a drawn object that has gone is made again.
    if (!_drawn.Get()) {
        auto& drawn = Owner().GetScene().CreateObject(Owner().Name() + " trail");
        auto& renderer = drawn.AddComponent<MeshRenderer>();
        renderer.SetMaterial(RibbonMaterial());
        renderer.SetCastsShadows(false);
        renderer.SetReceivesShadows(false);
        _drawn = &drawn;
    }
    Renderer()->SetMesh(std::make_shared<const MeshData>(BuildRibbon(positions, _width, _startColor, _endColor)));
}

}  // namespace qv
