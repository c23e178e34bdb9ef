/*
 * Shows what the controller hands it and passes the button's taps on, knowing nothing of the chain
 * itself. Parts come in through SetParts, and each method asks its handles anew, so a missing
 * picture, text or layout skips only its own step.
 */
#include "game/features/dailygifts/DailyGiftsPopupView.h"

#include "framework/extensions/TransformExtensions.h"

namespace Game {

void DailyGiftsPopupView::SetParts(const Parts& parts) {
    // The old button is let go before the new one is taken. Otherwise a second call would leave a
    // replaced button still claiming, or subscribe the same button twice.
    if (auto* old = _buttonClaim.Get()) old->Clicked().RemoveListener({this, &DailyGiftsPopupView::OnClaim});
    _firstPrizeImage = parts.FirstPrizeImage;
    _secondPrizeImage = parts.SecondPrizeImage;
    _plusImage = parts.PlusImage;
    _prizesLayout = parts.PrizesLayout;
    _gemsPrizeObject = parts.GemsPrizeObject;
    _gemsRewardsText = parts.GemsRewardsText;
    _buttonClaim = parts.ButtonClaim;
    _items.assign(parts.Items.begin(), parts.Items.end());
    if (auto* button = _buttonClaim.Get()) button->Clicked().AddListener({this, &DailyGiftsPopupView::OnClaim});
}

void DailyGiftsPopupView::OnClaim() {
    // A tap while the popup pops in or closes is not a claim: the gift is paid once.
    if (IsInteractable()) ClaimClicked.Invoke();
}

// Entries of destroyed items are kept as null instead of being dropped, so an index still equals
// its day. Callers have to check each one.
std::vector<DailyGiftsItemView*> DailyGiftsPopupView::Items() const {
    std::vector<DailyGiftsItemView*> items;
    for (const auto& item : _items) items.push_back(item.Get());
    return items;
}

// Falls back to the view's own position, so the gems have a starting point even without a button.
qv::Vec3 DailyGiftsPopupView::ClaimButtonPosition() const {
    auto* button = _buttonClaim.Get();
    return button ? button->Owner().Position() : Owner().Position();
}

void DailyGiftsPopupView::SetFirstPrizeSprite(std::shared_ptr<const qv::Image> sprite) {
    if (auto* image = _firstPrizeImage.Get()) image->SetSprite(qv::ui::Sprite(std::move(sprite)));
}

void DailyGiftsPopupView::SetSecondPrizeSprite(std::shared_ptr<const qv::Image> sprite) {
    if (auto* image = _secondPrizeImage.Get()) image->SetSprite(qv::ui::Sprite(std::move(sprite)));
}

// TwoPrizes shows both pictures and the plus, OnePrize the first picture alone, GemsOnly just the
// gem amount. The layout is redrawn after the switches, so it arranges the parts that ended up
// visible.
void DailyGiftsPopupView::SetPrizesMode(DailyGiftsPrizesMode mode) {
    if (auto* gems = _gemsPrizeObject.Get()) gems->SetActive(mode == DailyGiftsPrizesMode::GemsOnly);
    if (auto* first = _firstPrizeImage.Get()) first->Owner().SetActive(mode != DailyGiftsPrizesMode::GemsOnly);
    if (auto* second = _secondPrizeImage.Get()) second->Owner().SetActive(mode == DailyGiftsPrizesMode::TwoPrizes);
    if (auto* plus = _plusImage.Get()) plus->Owner().SetActive(mode == DailyGiftsPrizesMode::TwoPrizes);
    if (auto* layout = _prizesLayout.Get()) layout->Redraw();
}

void DailyGiftsPopupView::SetGemsPrizeRewards(int64_t amount, const Zelmo::LongFormatter& formatter) {
    if (auto* text = _gemsRewardsText.Get()) text->SetText(formatter.Format(amount));
}

// Only today's item sways, but it stops at whatever angle it had, and another day may be active at
// the next show; so all are reset.
void DailyGiftsPopupView::ResetItems() {
    for (const auto& item : _items)
        if (auto* view = item.Get()) Zelmo::TransformExtensions::SetLocalRotationZ(view->Owner(), 0);
}

}  // namespace Game
