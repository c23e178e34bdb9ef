#pragma once
// Opens "DailyGifts" on the first level load of each calendar day that follows the last visit, with the
// chain one day further; the first load ever opens day one.
//
// A visit that opens the popup is saved only with the claim (the popup saves the chain and the visit in one
// commit), so quitting with the popup open keeps that day's gift for the next start. A gap of two or more
// days, or a clock set back, only moves the last visit to now: the chain neither grows nor resets.
//
// Lifetime: created with the controller tree; loads the saved chain at its initialisation.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/dailygifts/DailyGiftsModel.h"
#include "game/foundation/models/PlayerStateData.h"

namespace Game {

class DailyGiftsController : public Zelmo::Controller {
public:
    DailyGiftsController(DailyGiftsModel& model, DailyGiftsSettings& settings, PlayerStateData& player,
                         Zelmo::IPopupsManager& popups);

    void OnInitialized() override;
    bool IsAvailable() const;
    void TryShowPopup();

private:
    DailyGiftsModel& _model;
    DailyGiftsSettings& _settings;
    PlayerStateData& _player;
    Zelmo::IPopupsManager& _popups;
};

}  // namespace Game
