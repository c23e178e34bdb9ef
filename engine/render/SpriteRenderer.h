#pragma once
// A picture standing in the world: a sprite on a quad that faces the object's forward axis, tinted by its
// colour, alpha included. Markers, glows and signs that are flat pictures rather than models.
//
//     auto& marker = go.AddComponent<qv::SpriteRenderer>();
//     marker.SetSprite(star.image, star.UvMin(), star.UvMax());   // a library sprite, or a whole image
//     marker.SetSize({1.2f, 1.2f});                 // metres
//     marker.SetColor({1, 1, 1, 0.8f});
//
// It is drawn unlit and see-through by a MeshRenderer it adds to its object, with a material of its own that
// holds the sprite's image; the colour lives in that renderer's property block as "_Color".
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/render/Image.h"

namespace qv {

class MeshRenderer;

class SpriteRenderer : public Component {
public:
    const ImagePtr& Texture() const { return _image; }
    /// The image and the rectangle of it to show, in texture coordinates with v = 0 at the top row; null
    /// draws the colour plainly.
    void SetSprite(ImagePtr image, Vec2 uvMin = Vec2(0), Vec2 uvMax = Vec2(1));
    /// Metres, width and height, centred on the object.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 metres);
    /// Linear RGBA multiplied with the sprite.
    Vec4 Color() const { return _color; }
    void SetColor(Vec4 color);
    MeshRenderer* Renderer() const { return _renderer; }

protected:
    void OnEnable() override { Rebuild(); }

private:
    void Rebuild();

    ImagePtr _image;
    Vec2 _uvMin{0}, _uvMax{1};
    Vec2 _size{1, 1};
    Vec4 _color{1};
    MeshRenderer* _renderer = nullptr;
};

}  // namespace qv
