#pragma once
// The worn hat drawn over a character's picture (a card of the characters' popups), so the picture shows
// the hero as the player dressed it. Hidden while no hat is worn.
//
//     hatOverlay.AddComponent<WornHatView>().SetImage(&image);
//     view.SetHat(sprite);          // empty: hidden
//
// Lifetime: the image is followed by a checked handle.
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <memory>

namespace Game {

class WornHatView : public qv::Component {
public:
    void SetImage(qv::ui::Image* image) {
        _image = image;
        if (image) image->Owner().SetActive(false);
    }
    void SetHat(std::shared_ptr<const qv::Image> sprite) {
        qv::ui::Image* image = _image.Get();
        if (!image) return;
        image->Owner().SetActive(sprite != nullptr);
        if (sprite) image->SetSprite(qv::ui::Sprite(std::move(sprite)));
    }
    bool IsShown() const { return _image && _image->Owner().ActiveSelf(); }

private:
    qv::Handle<qv::ui::Image> _image;
};

}  // namespace Game
