#pragma once
// The heads-up badges button: shown between levels once a badge is earned (and again when an unlock popup
// closes), hidden while a level runs or a characters popup is open; a tap opens "Badges".
//
// Lifetime: created with the controller tree.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/badges/BadgesButtonView.h"
#include "game/foundation/models/PlayerStateData.h"

namespace Game {

class BadgesButtonController : public Zelmo::Controller {
public:
    BadgesButtonController(BadgesButtonView& view, PlayerStateData& player, Zelmo::IPopupsManager& popups);

    bool IsAvailable() const { return _player.BadgesUnlocked > 0; }

private:
    void Show() { _view.SetVisibility(IsAvailable()); }
    void Hide() { _view.PlayHideAnimation(); }
    void OnButtonClicked();

    BadgesButtonView& _view;
    PlayerStateData& _player;
    Zelmo::IPopupsManager& _popups;
};

}  // namespace Game
