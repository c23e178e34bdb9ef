#pragma once
// Runs the "TournamentResult" popup once a tournament is over: the top rows with the player's among them,
// the player's prize, and the claims, plain or with more gems for a video. A claim pays the monster (the
// first place), the skin (the places with a big-reward picture), the gems, and starts the cooldown.
//
// The claim is one commit: the gems, the prizes and the cooldown reach storage together, so a game killed
// mid-claim neither loses the prize nor pays it twice. Only an unclaimed result pays; a video that ends
// after a plain claim pays nothing more.
//
// Lifetime: created by the popup manager at start; has no close button and ends only by a claim.
#include "engine/routines/Routine.h"
#include "framework/popups/BasePopupController.h"
#include "game/features/tournament/TournamentModel.h"
#include "game/features/tournament/TournamentResultPopupView.h"
#include "game/features/tournament/TournamentService.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/storage/StorageUtil.h"
#include "game/services/localization/LocalizationService.h"

namespace Game {

class CtaButtonController;

class TournamentResultPopupController : public Zelmo::BasePopupController<> {
public:
    TournamentResultPopupController(TournamentResultPopupView& view, TournamentService& service,
                                    TournamentSettings& settings, PlayerStateData& player, IAssetsLoader& loader,
                                    TournamentModel& model, StorageUtil& storage, LocalizationService& localization);

    void OnInitialized() override;

protected:
    void OnPopupShown() override;

private:
    void OnClaimClicked();
    void OnClaimAds();
    void Claim(int64_t amount, qv::Vec3 from);
    void FillRow(int index, const TournamentParticipantModel& participant);
    static qv::Routine ShowRoutine(TournamentResultPopupController* self);
    static qv::Routine HideAfterClaim(TournamentResultPopupController* self);

    TournamentResultPopupView& _view;
    TournamentService& _service;
    TournamentSettings& _settings;
    PlayerStateData& _player;
    IAssetsLoader& _loader;
    TournamentModel& _model;
    StorageUtil& _storage;
    LocalizationService& _localization;
    CtaButtonController* _ctaButtonController = nullptr;
};

}  // namespace Game
