/*
 * Turns the texture and tint into quads over the element's local rectangle, and appends a mesh
 * only if the element has a RectTransform and at least one quad came out.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace qv::ui {

void RawImage::Populate(std::vector<UiMesh>& out, float, float) {
    auto* rt = Owner().GetComponent<RectTransform>();
    if (!rt) return;
    UiMesh mesh;
    mesh.image = _texture;
    SimpleQuads(mesh.quads, rt->LocalRect(), Sprite(_texture), Color());
    if (!mesh.quads.empty()) out.push_back(std::move(mesh));
}

}  // namespace qv::ui
