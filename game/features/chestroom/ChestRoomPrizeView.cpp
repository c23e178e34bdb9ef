/*
 * Puts one prize on display: Show sets the picture and the amount, turns the object on and starts
 * a routine that scales it up from zero, and Hide turns it off again. SetParts has to come first,
 * since it stores the picture that stands in when a prize brings none.
 */
#include "game/features/chestroom/ChestRoomPrizeView.h"

#include "engine/scene/GameObject.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"

namespace Game {

void ChestRoomPrizeView::SetParts(qv::ui::Image* image, qv::ui::Text* amountText, qv::ui::SpriteLibrary* sprites,
                                  float showPrizeDelay, float showPrizeTime) {
    _image = image;
    _amountText = amountText;
    _sprites = sprites;
    _showPrizeDelay = showPrizeDelay;
    _showPrizeTime = showPrizeTime;
    // Read once, before any prize is shown. Running SetParts again after Show would keep that
    // prize's picture as the authored one.
    if (image) _authoredSprite = image->GetSprite();
}

void ChestRoomPrizeView::Show(const ChestRoomPrizeData& prize) {
    if (auto* text = _amountText.Get()) {
        // A hat has Value 0, so its label is switched off with the old text still in it;
        // AmountText checks ActiveSelf for that reason.
        text->Owner().SetActive(prize.Value > 0);
        if (prize.Value > 0) text->SetText(prize.ValueString);
    }
    if (auto* image = _image.Get()) {
        // The chest's own picture comes back for a prize without one: the best prize's picture stays with it.
        const bool own = !prize.Sprite.empty() && _sprites && _sprites->Has(prize.Sprite);
        if (prize.Image) {
            image->SetSprite(qv::ui::Sprite(prize.Image));
            _shownSprite = "image";
        } else {
            image->SetSprite(own ? _sprites->Get(prize.Sprite) : _authoredSprite);
            _shownSprite = own ? prize.Sprite : std::string();
        }
    }
    Owner().SetActive(true);
    // Under an inactive parent no growth starts, and leaving before the scale is zeroed keeps the
    // prize from staying invisible once the parent is turned on.
    if (!Owner().ActiveInHierarchy()) return;
    Owner().SetLocalScale(qv::Vec3(0));
    StartRoutine(Grow(&Owner(), _showPrizeDelay, _showPrizeTime));
}

void ChestRoomPrizeView::Hide() { Owner().SetActive(false); }

std::string ChestRoomPrizeView::AmountText() const {
    auto* text = _amountText.Get();
    return text && text->Owner().ActiveSelf() ? text->GetText() : std::string();
}

qv::Routine ChestRoomPrizeView::Grow(qv::Handle<qv::GameObject> target, float delay, float seconds) {
    if (delay > 0) co_await qv::Seconds(delay);
    co_await Zelmo::Tweener::TweenUnscaled(seconds, Zelmo::Easing::GetEasingMethod(Zelmo::EasingType::SlowBackOut),
                                           [target](float r) {
                                               // The handle is checked at each step, so an object
                                               // destroyed during the growth is skipped.
                                               if (auto* object = target.Get()) object->SetLocalScale(qv::Vec3(r));
                                           });
}

}  // namespace Game
