/*
 * Keeps a spendable flag and mirrors it in the image's grayscale, fading to grey by a routine and
 * returning to colour at once.
 */
#include "game/features/chestroom/ChestRoomKeyView.h"

#include "engine/scene/GameObject.h"
#include "framework/animation/Tweener.h"

namespace Game {

void ChestRoomKeyView::SetImage(qv::ui::Image* image) {
    _image = image;
    if (image) image->SetBrightness(_brightness);
}

void ChestRoomKeyView::SetAvailable(bool available) {
    // Setting the same state again returns here, so a fade under way is not restarted.
    if (available == _isAvailable) return;
    _isAvailable = available;
    qv::ui::Image* image = _image.Get();
    if (!image) return;
    image->SetBrightness(_brightness);
    if (available) {
        // The fade stops first, or its next step would grey the key again.
        _tween.Stop();
        image->SetGrayscale(0);
        return;
    }
    qv::Handle<qv::ui::Image> handle = image;
    _tween = StartRoutine(Zelmo::Tweener::TweenUnscaled(_duration, [handle](float r) {
        if (auto* picture = handle.Get()) picture->SetGrayscale(r);
    }));
}

float ChestRoomKeyView::Grayscale() const {
    auto* image = _image.Get();
    return image ? image->Grayscale() : 0;
}

}  // namespace Game
