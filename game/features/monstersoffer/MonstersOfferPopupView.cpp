/*
 * Holds the offer popup's buttons and portrait slots through handles, and turns a tap on the
 * cancel button into the view's own event for the popup controller.
 */
#include "game/features/monstersoffer/MonstersOfferPopupView.h"

#include <stdexcept>

namespace Game {

void MonstersOfferPopupView::SetParts(Game::CtaButton* ctaButton, SimpleButton* cancelButton,
                                      const std::vector<qv::ui::Image*>& images) {
    // SetParts may be called again: the old button is unsubscribed first, so it no longer reports
    // to this view and the same button is not subscribed twice.
    if (auto* old = _cancelButton.Get()) old->Clicked().RemoveListener({this, &MonstersOfferPopupView::OnCancel});
    _ctaButton = ctaButton;
    _cancelButton = cancelButton;
    _monstersImages.assign(images.begin(), images.end());
    if (cancelButton) cancelButton->Clicked().AddListener({this, &MonstersOfferPopupView::OnCancel});
}

Game::CtaButton& MonstersOfferPopupView::CtaButton() const {
    // The video button is required, since its controller is built on this reference; a missing one
    // throws instead of returning null.
    auto* button = _ctaButton.Get();
    if (!button) throw std::logic_error("MonstersOfferPopupView: the popup has no video button");
    return *button;
}

void MonstersOfferPopupView::SetMonsterSprite(std::shared_ptr<const qv::Image> image, int index) {
    // An index without a slot is ignored, so a caller may offer more sprites than there are
    // plates.
    if (index < 0 || index >= ImageCount()) return;
    if (auto* slot = _monstersImages[static_cast<size_t>(index)].Get()) slot->SetSprite(qv::ui::Sprite(std::move(image)));
}

std::shared_ptr<const qv::Image> MonstersOfferPopupView::MonsterSprite(int index) const {
    if (index < 0 || index >= ImageCount()) return nullptr;
    auto* slot = _monstersImages[static_cast<size_t>(index)].Get();
    // Null stands for a bad index, a slot whose image is gone and a slot with no sprite alike.
    return slot ? slot->GetSprite().image : nullptr;
}

}  // namespace Game
