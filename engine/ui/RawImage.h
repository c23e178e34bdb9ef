#pragma once
// An interface picture of a whole texture, stretched over its rectangle: a picture made at run time or one
// that is no sprite of the library. Tinted by its colour, alpha included.
//
//     auto& picture = go.AddComponent<ui::RawImage>();
//     picture.SetTexture(image);
//     picture.SetColor({1, 1, 1, 0.5f});
//
// With no texture it draws its colour plainly.
#include "engine/render/Image.h"
#include "engine/ui/Graphic.h"

namespace qv::ui {

class RawImage : public Graphic {
public:
    const ImagePtr& Texture() const { return _texture; }
    void SetTexture(ImagePtr texture) { _texture = std::move(texture); }

    void Populate(std::vector<UiMesh>& out, float pixelsPerUnit, float restPixelsPerUnit) override;

private:
    ImagePtr _texture;
};

}  // namespace qv::ui
