/*
 * Keeps the list of enabled renderers, asks for detail levels whenever a mesh is given, and holds
 * a queue of meshes to upload early. OnEnable and OnDisable enter and leave the list through
 * _liveIndex. The queue holds weak pointers, so waiting there keeps no mesh alive.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DetailLevels.h"
#include "engine/render/LiveList.h"
#include "engine/scene/GameObject.h"

#include <deque>

namespace qv {

namespace {
LiveList<MeshRenderer>& Registry() {
    static LiveList<MeshRenderer> list;
    return list;
}
std::deque<std::weak_ptr<const MeshData>>& Ahead() {
    static std::deque<std::weak_ptr<const MeshData>> queue;
    return queue;
}
}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : _mesh(std::move(mesh)), _material(std::move(material)) {
    DetailLevels::Shared().Request(_mesh);
}

// Does nothing after OnDisable, which leaves the index at -1; otherwise it keeps a dead pointer
// out of the list.
MeshRenderer::~MeshRenderer() { Registry().Remove(_liveIndex); }

void MeshRenderer::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    DetailLevels::Shared().Request(_mesh);
}

Vec4 MeshRenderer::PropertyValue(int id) const {
    if (_properties.Has(id)) return _properties.Get(id, Vec4(0));
    // Only the colour has a counterpart in the material; the other properties go straight to the
    // table's default.
    if (id == MaterialProperty::kColor && _material) return _material->color;
    return MaterialProperty::Default(id);
}

const std::vector<MeshRenderer*>& MeshRenderer::Live() { return Registry().Items(); }

// A mesh shared by several renderers is queued once for each of them.
void MeshRenderer::UploadAhead(const GameObject& root) {
    for (const MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(true))
        if (r->_mesh) Ahead().push_back(r->_mesh);
    // Nothing takes them where nothing draws (a run without a picture): the oldest asks go first.
    while (Ahead().size() > kUploadsAheadWaiting) Ahead().pop_front();
}

MeshPtr MeshRenderer::NextUploadAhead() {
    while (!Ahead().empty()) {
        // Meshes released while they waited lock to null and are dropped, so one call may take
        // several entries off the queue.
        MeshPtr mesh = Ahead().front().lock();
        Ahead().pop_front();
        if (mesh) return mesh;
    }
    return nullptr;
}

void MeshRenderer::OnEnable() { Registry().Add(this, _liveIndex); }
void MeshRenderer::OnDisable() { Registry().Remove(_liveIndex); }

}  // namespace qv
