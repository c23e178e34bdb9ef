#include "engine/render/MeshRenderer.h"

#include "engine/render/LiveList.h"

namespace qv {

namespace {
LiveList<MeshRenderer>& Registry() {
    static LiveList<MeshRenderer> list;
    return list;
}
}  // namespace

MeshRenderer::~MeshRenderer() { Registry().Remove(_liveIndex); }

Vec4 MeshRenderer::PropertyValue(int id) const {
    if (_properties.Has(id)) return _properties.Get(id, Vec4(0));
    if (id == MaterialProperty::kColor && _material) return _material->color;
    return MaterialProperty::Default(id);
}

const std::vector<MeshRenderer*>& MeshRenderer::Live() { return Registry().Items(); }

void MeshRenderer::OnEnable() { Registry().Add(this, _liveIndex); }
void MeshRenderer::OnDisable() { Registry().Remove(_liveIndex); }

}  // namespace qv
