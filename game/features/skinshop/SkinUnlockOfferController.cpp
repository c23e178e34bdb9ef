/*
 * Checks at each PreCompleted event whether the level is due a gift and, if so, opens the unlock
 * popup with the hat. Nothing is unlocked here: the popup changes the hat's state when it is
 * shown.
 */
#include "game/features/skinshop/SkinUnlockOfferController.h"

#include "game/features/skinshop/SkinUnlockPopupController.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

SkinUnlockOfferController::SkinUnlockOfferController(SkinShopModel& model, SkinShopSettings& settings, PlayerStateData& player,
                                                     Zelmo::IPopupsManager& popups)
    : _model(model), _settings(settings), _player(player), _popups(popups) {
    // Before the win popup opens, so the gift shows ahead of it, while the level is still on screen.
    AddListener(LevelEvents::PreCompleted, {this, &SkinUnlockOfferController::OnLevelCompleted});
}

bool SkinUnlockOfferController::IsDue(int level) const {
    const int every = _settings.UnlockPopupEveryLevels;
    // Zero or less turns gifts off and also keeps the remainder below from dividing by zero.
    if (every <= 0 || level < _settings.UnlockPopupFromLevel) return false;
    // Starting from level 3 with a gift every 5 levels, levels 3, 8 and 13 are due, while 4 leaves
    // a remainder of 1.
    if ((level - _settings.UnlockPopupFromLevel) % every != 0) return false;
    return _model.GetSkinsCount(SkinType::Hat) > 0 && _model.GetFirstLockedSkin(SkinType::Hat, SkinRarity::Common, 0) != nullptr;
}

void SkinUnlockOfferController::OnLevelCompleted() {
    if (!IsDue(_player.LevelNumber())) return;
    // IsDue has just found a hat with this same search, so the result is not null here.
    SkinData* hat = _model.GetFirstLockedSkin(SkinType::Hat, SkinRarity::Common, 0);
    _popups.ShowPopup(SkinUnlockPopupController::kPopup, SkinUnlockPopupData{hat, true});
}

}  // namespace Game
