/*
 * Turns a sprite and its settings into at most one UiMesh, choosing the quad builder by image type
 * and working in the element's local rectangle. Without a RectTransform, nothing is sized or
 * drawn.
 */
#include "engine/ui/Image.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace qv::ui {

void Image::SetNativeSize() {
    auto* rt = Owner().GetComponent<RectTransform>();
    Vec2 size = _sprite.Size();
    if (!rt || size == Vec2(0)) return;
    rt->SetSize(0, size.x);
    rt->SetSize(1, size.y);
}

void Image::Populate(std::vector<UiMesh>& out, float, float) {
    auto* rt = Owner().GetComponent<RectTransform>();
    if (!rt) return;
    UiRect rect = rt->LocalRect();
    Vec2 spriteSize = _sprite.Size();
    // A square sprite in a 200 x 100 rectangle is drawn 100 x 100, centred. The height check
    // avoids dividing by zero when the sprite has no size.
    if (_preserveAspect && _type != Type::Sliced && spriteSize.y > 0) rect = FitAspect(rect, spriteSize.x / spriteSize.y);
    UiMesh mesh;
    mesh.image = _sprite.image;
    mesh.grayscale = _grayscale;
    mesh.brightness = _brightness;
    switch (_type) {
    case Type::Simple:
        SimpleQuads(mesh.quads, rect, _sprite, Color());
        break;
    case Type::Sliced:
        if (_sprite.HasBorder()) SlicedQuads(mesh.quads, rect, _sprite, _borderScale, Color());
        else SimpleQuads(mesh.quads, rect, _sprite, Color());
        break;
    case Type::Filled:
        FilledQuads(mesh.quads, rect, _sprite, _fillMethod, _fillOrigin, _fillClockwise, _fillAmount, Color());
        break;
    }
    // A fill amount of 0 yields no quads, so no empty mesh is handed on.
    if (!mesh.quads.empty()) out.push_back(std::move(mesh));
}

}  // namespace qv::ui
