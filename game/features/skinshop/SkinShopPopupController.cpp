/*
 * Fills the shop's cards from the catalogue and turns taps on them into purchases, wearing or
 * taking off. UpdateItems is the one place that draws cards, and it is run again after each change
 * of tab, balance or worn hat. Drawing, prices and taps share one numbering, the position in
 * GetSkins, where hats that are not Locked come first. Buy pays or shows a video, then hands over
 * to Equip, which changes the model before dispatching SkinChanged, so listeners find the new hat
 * already active.
 */
#include "game/features/skinshop/SkinShopPopupController.h"

#include "framework/core/ZelmoException.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/SkinShopEvents.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game {

SkinShopPopupController::SkinShopPopupController(SkinShopPopupView& view, SkinShopModel& model, SkinShopSettings& settings,
                                                 SkinShopService& service, ISkinShopEconomyService& economy,
                                                 IRewardedVideoService& videos, LoadableSpriteViewsList& loadableSprites,
                                                 PlayerStateData& player)
    : BasePopupController(view), _view(view), _model(model), _settings(settings), _service(service), _economy(economy),
      _videos(videos), _loadableSprites(loadableSprites), _player(player) {
    // The state controller makes the same check, so whichever of the two is built first fills the
    // shared model and the other leaves it alone.
    if (!_model.IsInitialized()) _model.Initialize(_settings.Bundles);
    _view.ItemClicked.AddListener({this, &SkinShopPopupController::OnItemClicked});
    _view.TabChanged.AddListener({this, &SkinShopPopupController::OnTabChanged});
    _view.CloseClicked.AddListener({this, &SkinShopPopupController::OnCloseClicked});
    AddListener(GameEvents::GemsBalanceUpdated, {this, &SkinShopPopupController::OnBalanceUpdated});
}

std::vector<SkinData*> SkinShopPopupController::GetSkins() const {
    std::vector<SkinData*> skins = _model.GetSkinsData(_skinType);
    // A stable partition keeps catalogue order inside both groups. With A Locked, B Owned, C
    // Locked and D Unlocked the result is B, D, A, C. It reorders a local copy, so the model's own
    // order is untouched.
    std::stable_partition(skins.begin(), skins.end(), [](const SkinData* s) { return s->State != SkinState::Locked; });
    return skins;
}

// The numeric value of the skin type doubles as the page index, so pages must be laid out in the
// order of the enum. A missing page throws instead of returning null, which lets callers use the
// reference unchecked.
SkinShopPageView& SkinShopPopupController::Page() const {
    SkinShopPageView* page = _view.Page(static_cast<int>(_skinType));
    if (!page) throw Zelmo::ZelmoException(*this, fmt::format("There is no page with index: {}", static_cast<int>(_skinType)));
    return *page;
}

SkinShopItemView& SkinShopPopupController::Item(int position) const {
    SkinShopItemView* item = Page().Item(position);
    if (!item)
        throw Zelmo::ZelmoException(*this, fmt::format("There is no skin item of type \"{}\" with index: {}", qv::EnumName(_skinType),
                                                       position));
    return *item;
}

// Forgets the video offers reported during the previous showing, so UpdateItems reports them once
// more for this one. The cards are refilled before the scroll looks for its target.
void SkinShopPopupController::OnPopupShown() {
    while (!_triggeredEvents.empty()) _triggeredEvents.pop();
    _view.PlayShowAnimation();
    UpdateItems();
    DispatchEvent(SkinShopEvents::TabChanged, _skinType);
    const std::vector<SkinData*> notLocked = _model.GetNotLockedSkins(_skinType);
    // Walks backwards so that the first match is the last hat on sale. With Owned, Unlocked,
    // Unlocked, Equipped it scrolls to 2; with none on sale the page stays where it is.
    for (int p = static_cast<int>(notLocked.size()) - 1; p >= 0; --p)
        if (notLocked[static_cast<size_t>(p)]->State == SkinState::Unlocked) {
            Page().ScrollTo(p);
            break;
        }
}

void SkinShopPopupController::UpdateItems() {
    const std::vector<SkinData*> skins = GetSkins();
    const Zelmo::LongFormatter formatter = _settings.Formatter();
    for (size_t i = 0; i < skins.size(); ++i) {
        SkinData& skin = *skins[i];
        const int p = static_cast<int>(i);
        // Throws when the page has fewer cards than the type has skins, so a page needs at least
        // one card for each catalogue entry.
        SkinShopItemView& card = Item(p);
        // The price follows the place in the list, not the hat, so Buy has to ask with the same
        // position to charge the amount drawn here.
        const int64_t price = _economy.GetSkinPrice(p);
        const bool forGems = _economy.IsPurchaseAvailable(_skinType, price);
        const bool forVideo = p == _model.LastUnlockedSkinIndex() && _economy.IsVideoAvailable();
        if (LoadableSpriteView* icon = card.GetLoadableSpriteView()) {
            Game::SpriteReference* sprite = skin.SpriteReference();
            if (sprite && sprite->IsLoaded()) {
                // A sprite already loaded is set directly; one still to load goes through the
                // shared list together with its icon. A skin without a sprite reference leaves the
                // icon as it was.
                icon->SetSprite(sprite->GetInstance());
            } else if (sprite) {
                _loadableSprites.AddItem(icon);
                icon->SetLoadableSprite(*sprite);
            }
        }
        card.SetState(skin.State, forVideo, forGems);
        card.SetPrice(formatter.Format(price));
        if (skin.State == SkinState::Unlocked && forVideo) {
            const std::string name = skin.Name();
            // std::stack cannot be iterated, so a copy is popped to search it and the real one
            // stays whole. This method runs many times while the popup is open, and the search
            // keeps RewardedButtonShowed to once per hat name and showing.
            std::stack<std::string> seen = _triggeredEvents;
            bool reported = false;
            for (; !seen.empty(); seen.pop()) reported = reported || seen.top() == name;
            if (!reported) {
                _triggeredEvents.push(name);
                DispatchEvent(GameEvents::RewardedButtonShowed, name);
            }
        }
    }
}

void SkinShopPopupController::OnItemClicked(const int& position) {
    if (!IsPopupShown()) return;
    const std::vector<SkinData*> notLocked = _model.GetNotLockedSkins(_skinType);
    // Locked hats sit behind the others in the card order, so a tap on one gives a position past
    // the end of this list and is dropped here. With 3 hats not Locked, card 3 is the first
    // ignored.
    if (position < 0 || position >= static_cast<int>(notLocked.size())) return;
    SkinData& skin = *notLocked[static_cast<size_t>(position)];
    switch (skin.State) {
        case SkinState::Unlocked: Buy(skin, position); return;
        case SkinState::Equipped:
            // The name reported is that of the type's default look, built from the enum name,
            // because the tapped hat is being taken off.
            DispatchEvent(SkinShopEvents::SkinChosen, "Default" + std::string(qv::EnumName(_skinType)));
            // A hat from an always-worn bundle cannot be taken off, so the model is left as it is.
            // A bundle that is not authored makes this call throw.
            if (_service.IsAlwaysEquipped(skin.Type(), skin.Rarity())) return;
            _model.ResetActiveSkin(_skinType);
            DispatchEvent(SkinShopEvents::SkinChanged, _skinType);
            UpdateItems();
            return;
        case SkinState::Owned:
            DispatchEvent(SkinShopEvents::SkinChosen, skin.Name());
            Equip(skin);
            return;
        case SkinState::Locked: return;
    }
}

void SkinShopPopupController::Buy(SkinData& skin, int position) {
    // The card's own flag chooses between video and gems, so the player pays in the way the card
    // offered.
    if (Item(position).IsAvailableForVideo) {
        SkinData* wanted = &skin;
        // The result arrives later, perhaps after the popup has closed, so the callback holds a
        // pointer to the catalogue's hat and not the local reference. Without success nothing
        // changes.
        _videos.ShowRewardedVideo(skin.Name(), Zelmo::Callback<bool>{this, [this, wanted](bool success) {
                                                                           if (success) Equip(*wanted);
                                                                       }});
        return;
    }
    const int64_t price = _economy.GetSkinPrice(position);
    // The card was drawn at the last refill; the balance may have fallen since.
    if (!_economy.IsPurchaseAvailable(_skinType, price)) {
        // Redraws the cards so that they match the balance that has just refused the purchase.
        UpdateItems();
        return;
    }
    _player.DecreaseGemsCount({price, GemsChangerGroupType::Meta, skin.Name()});
    Equip(skin);
}

void SkinShopPopupController::Equip(SkinData& skin) {
    _model.SetActiveSkin(skin);
    DispatchEvent(SkinShopEvents::SkinChanged, skin.Type());
    // A video can finish after the popup is hidden. The cards may then stay stale, since
    // OnPopupShown refills them.
    if (IsPopupShown()) UpdateItems();
}

void SkinShopPopupController::OnTabChanged(const int& index) {
    // Set before the refill, because GetSkins and Page both read it; the other order would redraw
    // the tab just left.
    _skinType = static_cast<SkinType>(index);
    UpdateItems();
    DispatchEvent(SkinShopEvents::TabChanged, _skinType);
}

void SkinShopPopupController::OnBalanceUpdated() {
    if (IsPopupShown()) UpdateItems();
}

void SkinShopPopupController::OnCloseClicked() {
    if (IsPopupShown()) HidePopup(_view.HideRoutine());
}

}  // namespace Game
