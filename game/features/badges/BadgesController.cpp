/*
 * Turns a completed gym level into a raised badge count and a request for the unlock popup, until
 * the count reaches the total.
 */
#include "game/features/badges/BadgesController.h"

#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

BadgesController::BadgesController(GameModel& model, BadgesSettings& settings, Zelmo::IPopupsManager& popups)
    : _model(model), _settings(settings), _popups(popups) {
    AddListener(LevelEvents::Completed, {this, &BadgesController::OnLevelCompleted});
}

void BadgesController::OnLevelCompleted() {
    if (_model.LevelType != LevelType::Gym || _model.BadgesUnlocked >= _settings.TotalBadges()) return;
    // Taken before the increase, as the old count is the new badge's index: with 2 unlocked,
    // template 2, the third, is shown.
    const int earned = _model.BadgesUnlocked;
    _model.IncreaseBadgesWithNextLevel();
    _popups.ShowPopup(std::string(PopupType::BadgeUnlock), _settings.GetBadgeTemplate(earned));
}

}  // namespace Game
