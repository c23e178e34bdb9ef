#include "engine/render/MeshRenderer.h"

#include "engine/render/DetailLevels.h"
#include "engine/render/LiveList.h"

namespace qv {

namespace {
LiveList<MeshRenderer>& Registry() {
    static LiveList<MeshRenderer> list;
    return list;
}
}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : _mesh(std::move(mesh)), _material(std::move(material)) {
    DetailLevels::Shared().Request(_mesh);
}

MeshRenderer::~MeshRenderer() { Registry().Remove(_liveIndex); }

void MeshRenderer::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    DetailLevels::Shared().Request(_mesh);
}

Vec4 MeshRenderer::PropertyValue(int id) const {
    if (_properties.Has(id)) return _properties.Get(id, Vec4(0));
    if (id == MaterialProperty::kColor && _material) return _material->color;
    return MaterialProperty::Default(id);
}

const std::vector<MeshRenderer*>& MeshRenderer::Live() { return Registry().Items(); }

void MeshRenderer::OnEnable() { Registry().Add(this, _liveIndex); }
void MeshRenderer::OnDisable() { Registry().Remove(_liveIndex); }

}  // namespace qv
