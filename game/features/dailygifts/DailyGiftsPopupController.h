#pragma once
// Runs the "DailyGifts" popup: fills the row of days from the chain, sways today's item, and pays today's
// gift when it is claimed.
//
// An ordinary day pays gems and keeps the chain; the last day gives the large gift (a hat and a monster
// while the player lacks them, else gems) and starts the chain again. The claim saves the payment, the
// chain and the visit in one commit: a quit before it keeps the day's gift, a quit after it cannot pay
// twice.
//
// Lifetime: created by the popup manager at start.
#include "engine/routines/Routine.h"
#include "framework/core/IUpdatable.h"
#include "framework/popups/BasePopupController.h"
#include "game/features/dailygifts/DailyGiftsModel.h"
#include "game/features/dailygifts/DailyGiftsPopupView.h"
#include "game/features/dailygifts/DailyGiftsService.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/storage/StorageUtil.h"
#include "game/services/localization/LocalizationService.h"

#include <string_view>

namespace Game {

class DailyGiftsPopupController : public Zelmo::BasePopupController<>, public Zelmo::IUpdatable {
public:
    /// The text id of the day label, "Day {0}".
    static constexpr std::string_view DayFormat = "DayFormat";

    DailyGiftsPopupController(PlayerStateData& player, DailyGiftsPopupView& view, DailyGiftsModel& model,
                              DailyGiftsSettings& settings, DailyGiftsService& service, IAssetsLoader& loader,
                              LocalizationService& localization, StorageUtil& storage);

    void Update(float deltaTime) override;
    DailyGiftsItemView* ActiveItem() const { return _activeItem; }

protected:
    void OnPopupShown() override;

private:
    static qv::Routine Show(DailyGiftsPopupController* self);
    static qv::Routine HideAfterGems(DailyGiftsPopupController* self, float delay);
    void FillItems();
    void OnClaimClicked();
    /// Pays today's gems from the claim button and closes after HidePopupDelay.
    void ClaimGems();

    PlayerStateData& _player;
    DailyGiftsPopupView& _view;
    DailyGiftsModel& _model;
    DailyGiftsSettings& _settings;
    DailyGiftsService& _service;
    IAssetsLoader& _loader;
    LocalizationService& _localization;
    StorageUtil& _storage;
    DailyGiftsItemView* _activeItem = nullptr;
    double _shownAt = 0;
};

}  // namespace Game
