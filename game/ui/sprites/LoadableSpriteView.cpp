/*
 * Shows a sprite handed over from outside and switches the spinner separately, skipping either
 * part when it is gone.
 */
#include "game/ui/sprites/LoadableSpriteView.h"

#include "engine/scene/GameObject.h"

namespace Game {

void LoadableSpriteView::SetParts(qv::ui::Image* image, qv::GameObject* spinner) {
    _image = image;
    _spinner = spinner;
}

void LoadableSpriteView::SetSprite(std::shared_ptr<const qv::Image> sprite) {
    qv::ui::Image* image = _image.Get();
    if (!image) return;
    // The pointer is tested before the next line moves it away and leaves it null.
    image->Owner().SetActive(sprite != nullptr);
    image->SetSprite(qv::ui::Sprite(std::move(sprite)));
}

void LoadableSpriteView::SetSpinnerActive(bool isActive) {
    if (qv::GameObject* spinner = _spinner.Get()) spinner->SetActive(isActive);
}

}  // namespace Game
