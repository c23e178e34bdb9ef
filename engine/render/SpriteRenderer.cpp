/*
 * Turns a rectangle of an image into a four-vertex mesh and a see-through material, and gives both
 * to a mesh renderer on the same object. A change of image or size builds both anew, while a
 * colour change touches just the property block. A colour set before there is a renderer is stored
 * and applied by the rebuild.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace qv {

void SpriteRenderer::SetSprite(ImagePtr image, Vec2 uvMin, Vec2 uvMax) {
    _image = std::move(image);
    _uvMin = uvMin;
    _uvMax = uvMax;
    Rebuild();
}

void SpriteRenderer::SetSize(Vec2 metres) {
    _size = metres;
    Rebuild();
}

void SpriteRenderer::SetColor(Vec4 color) {
    _color = color;
    if (_renderer) _renderer->Properties().SetColor("_Color", _color);
}

void SpriteRenderer::Rebuild() {
    if (!_renderer) {
        // Takes over a mesh renderer the object already has, replacing its mesh, material and
        // shadow settings.
        _renderer = Owner().GetComponent<MeshRenderer>();
        if (!_renderer) _renderer = &Owner().AddComponent<MeshRenderer>();
        _renderer->SetCastsShadows(false);
        _renderer->SetReceivesShadows(false);
    }
    auto material = std::make_shared<Material>();
    material->name = "Sprite";
    material->texture = _image;
    material->blend = BlendMode::Transparent;
    material->unlit = true;
    material->doubleSided = true;
    material->gloss = 0;
    material->rim = 0;
    _renderer->SetMaterial(std::move(material));

    // A quad in the object's x-y plane; uvs from the sprite's rectangle, v = 0 at the image's top row.
    const Vec2 uvMin = _uvMin, uvMax = _uvMax;
    const Vec2 h = _size * 0.5f;
    auto mesh = std::make_shared<MeshData>();
    mesh->name = "Sprite";
    mesh->positions = {{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}};
    mesh->normals.assign(4, Vec3(0, 0, -1));
    // The lower corners take the larger v: with uvMin (0, 0) and uvMax (0.5, 0.25) the bottom-left
    // corner gets (0, 0.25).
    mesh->uvs = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    mesh->ComputeBounds();
    _renderer->SetMesh(std::move(mesh));
    _renderer->Properties().SetColor("_Color", _color);
}

}  // namespace qv
