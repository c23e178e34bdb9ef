/*
 * Runs the monster collection popup. The first showing builds one item per monster in the unlock
 * queue; every showing then refreshes the items' states from the saved progress and scrolls to the
 * last monster that is unlocked but not yet owned. Clicking such an item plays a rewarded video,
 * and a successful one opens the unlock popup on top, with the monster offered free.
 */
#include "game/ui/popups/MonstersPopupController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/GameEvents.h"

#include <algorithm>

namespace Game {

MonstersPopupController::MonstersPopupController(MonstersPopupView& view, MonstersPopupSettings& settings,
                                                 MonstersService& monstersService, Zelmo::IPopupsManager& popupsManager,
                                                 IRewardedVideoService& rewardedVideoService,
                                                 LoadableSpriteViewsList& loadableSpriteViews,
                                                 LocalizationService& localization)
    : BasePopupController(view),
      _view(view),
      _settings(settings),
      _monstersService(monstersService),
      _popupsManager(popupsManager),
      _rewardedVideoService(rewardedVideoService),
      _loadableSpriteViews(loadableSpriteViews),
      _localization(localization) {
    _view.CloseClicked.AddListener({this, &MonstersPopupController::OnCloseClicked});
}

// Null has two meanings here: no item was built for the type, or the item built for it no longer
// exists. Callers skip the item in both cases.
MonstersPopupItemView* MonstersPopupController::Item(MonsterType type) const {
    auto found = _items.find(type);
    return found == _items.end() ? nullptr : found->second.Get();
}

void MonstersPopupController::OnPopupShown() {
    // The items outlive a closing of the popup, so they are built once; only their states are
    // brought up to date at later showings.
    if (!_isInitialized) {
        _isInitialized = true;
        BuildItems();
    }
    StartRoutine(ShowRoutine(this));
}

void MonstersPopupController::BuildItems() {
    qv::GameObject* container = _view.ButtonsContainer();
    if (!container || !_settings.ButtonPrefab) {
        LogError("The collection has no item template or no place for its items");
        return;
    }
    for (MonsterType type : _monstersService.GetUnlockQueue()) {
        MonstersPopupItemView& item = _settings.ButtonPrefab.Build(container->GetScene(), container);
        item.Owner().SetName(std::string(Monster) + std::string(qv::EnumName(type)));
        if (LoadableSpriteView* picture = item.LoadableSprite()) {
            SpriteReference& portrait = _monstersService.GetSmallLoadableSprite(type);
            // A portrait already in memory is set directly. Otherwise the item's picture view is
            // queued in the shared list and told which portrait it waits for, so building the grid
            // does not wait for loading.
            if (portrait.IsLoaded()) {
                picture->SetSprite(portrait.GetInstance());
            } else {
                _loadableSpriteViews.AddItem(picture);
                picture->SetLoadableSprite(portrait);
            }
        }
        // Made after the texts were filled in: the item's labels ask for theirs.
        for (LocalizedTextView* label : item.Owner().GetComponentsInChildren<LocalizedTextView>(true))
            label->SetText(_localization.GetLocalizedText(label->Id()), false);
        // The type is captured by value, since the loop variable is gone by the time a click
        // arrives.
        item.Clicked.AddListener({this, [this, type] { OnItemClicked(type); }});
        _items[type] = &item;
    }
    // The grid's height follows its items, so the scroll area knows how far it goes.
    if (auto* rect = container->GetComponent<qv::ui::RectTransform>()) {
        // Finds the lowest edge among the items, with y negative downwards. An item at y -300 with
        // height 200 reaches -500, which makes the container 540 high with its margin of 40. With
        // no items the height is just the margin.
        float bottom = 0;
        for (const auto& [type, item] : _items)
            if (const auto* itemRect = item ? item->Owner().GetComponent<qv::ui::RectTransform>() : nullptr)
                bottom = std::min(bottom, itemRect->AnchoredPosition().y - itemRect->SizeDelta().y);
        rect->SetSizeDelta({rect->SizeDelta().x, -bottom + 40});
    }
}

// Sets the states before scrolling, and does so at each showing because monsters may have been
// unlocked or bought since the last one.
qv::Routine MonstersPopupController::ShowRoutine(MonstersPopupController* self) {
    self->_view.PlayShowAnimation();
    MonstersPopupItemView* lastUnlocked = nullptr;
    for (const auto& record : self->_monstersService.GetProgressData()) {
        MonstersPopupItemView* item = self->Item(record->Type());
        // Progress can exist for a monster that has no item; its record is passed over.
        if (!item) continue;
        item->SetState(record->State);
        if (record->State != MonsterProgressState::Unlocked) continue;
        // Overwritten on each match, so the last unlocked record in the progress data's order
        // decides where the list scrolls.
        lastUnlocked = item;
        self->DispatchEvent(GameEvents::RewardedButtonShowed,
                            std::string(qv::EnumName(record->Type())) + std::string(Monster));
    }
    // With nothing waiting to be bought, the list stays at its current position.
    if (!lastUnlocked) co_return;
    const auto* rect = lastUnlocked->Owner().GetComponent<qv::ui::RectTransform>();
    if (!rect) co_return;
    // Both ends are read once, before the tween, so every step is measured from the same start.
    const float start = self->_view.GetContentPosition();
    const float end = self->_view.GetTargetPosition(*rect, self->_settings.ScrollOffsetY);
    co_await Zelmo::Tweener::Tween(self->_settings.ScrollDuration, [self, start, end](float ratio) {
        // Clamping keeps the easing's input within 0..1. Moving from 100 to 500, an eased value of
        // 0.5 puts the content at 300.
        const float eased = Zelmo::Easing::CircOut(std::clamp(ratio, 0.0f, 1.0f));
        self->_view.SetContentPosition(start + (end - start) * eased);
    });
}

void MonstersPopupController::OnItemClicked(MonsterType type) {
    // Locked and owned monsters ignore clicks, and so does an item clicked while the popup is not
    // shown.
    if (!IsPopupShown() || _monstersService.GetMonsterState(type) != MonsterProgressState::Unlocked) return;
    _rewardedVideoService.ShowRewardedVideo(RewardedVideoTrigger::MonsterUnlockShop,
                                            {this, [this, type](bool success) { OnVideo(type, success); }});
}

void MonstersPopupController::OnVideo(MonsterType type, bool success) {
    // A video that fails or is abandoned changes nothing: the item stays unlocked and can be
    // clicked again.
    if (!success) return;
    // The true marks the monster as free, since its video has just been watched, so the unlock
    // popup asks for no second one. The purchase itself is made by that popup's take handler; here
    // only the item's look changes.
    _popupsManager.ShowPopupAdditive(std::string(PopupType::MonsterUnlock), MonsterUnlockData{type, true});
    if (MonstersPopupItemView* item = Item(type)) item->SetState(MonsterProgressState::Owned);
}

void MonstersPopupController::OnCloseClicked() {
    if (!IsPopupShown()) return;
    // The view's hide routine is handed over with the request, so the closing can be animated.
    HidePopup(_view.HideRoutine());
}

}  // namespace Game
