/*
 * Shows and hides the characters button on level and popup events and keeps its badge count
 * current. Show tests availability and refreshes the badge, Hide plays the view's animation, and
 * the model's SkinChanged signal refreshes the badge alone. A tap opens one of two popups, chosen
 * by the same settings flag that decides the first level.
 */
#include "game/features/characters/CharactersButtonController.h"

#include "game/features/characters/CharactersIntroPopupController.h"
#include "game/features/characters/CharactersPopupController.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

CharactersButtonController::CharactersButtonController(CharactersButtonView& view, CharactersModel& model,
                                                       PlayerStateData& player, CharactersSettings& settings,
                                                       Zelmo::IPopupsManager& popups, CharactersService& service)
    : _view(view), _model(model), _player(player), _settings(settings), _popups(popups), _service(service) {
    AddListener(LevelEvents::Restart, {this, &CharactersButtonController::Show});
    AddListener(LevelEvents::Loaded, {this, &CharactersButtonController::Show});
    AddListener(GameEvents::CharacterPopupClosed, {this, &CharactersButtonController::Show});
    AddListener(LevelEvents::Started, {this, &CharactersButtonController::Hide});
    AddListener(GameEvents::CharacterPopupOpened, {this, &CharactersButtonController::Hide});
    _model.SkinChanged.AddListener({this, &CharactersButtonController::UpdateCounter});
    _view.Clicked.AddListener({this, &CharactersButtonController::OnButtonClicked});
}

bool CharactersButtonController::IsAvailable() const {
    // With the full feature on and AvailableFromLevel at 5, level 4 hides the button and level 5
    // shows it. With it off the limit is 1, so it stays hidden on level 0, where the introduction
    // runs.
    const int from = _settings.IsSuperHeroesEnabled ? _settings.AvailableFromLevel : 1;
    return _player.IsEnabledUI && _player.LevelNumber() >= from;
}

int CharactersButtonController::WinnableCount() const {
    int count = 0;
    for (const auto& [index, state] : _service.GetLockedSkinsByState())
        if (state != CharacterSkinLockedState::DisabledFeature) ++count;
    return count;
}

void CharactersButtonController::Show() {
    _view.SetVisibility(IsAvailable());
    // Refreshed even when the button stays hidden, so the badge is right whenever it appears.
    UpdateCounter();
}

void CharactersButtonController::Hide() { _view.PlayHideAnimation(); }

void CharactersButtonController::UpdateCounter() { _view.SetCounter(WinnableCount()); }

void CharactersButtonController::OnButtonClicked() {
    // Must follow the flag: CharactersFeature registers the collection popup only while it is on.
    _popups.ShowPopup(_settings.IsSuperHeroesEnabled ? CharactersPopupController::kPopup : CharactersIntroPopupController::kPopup);
}

}  // namespace Game
