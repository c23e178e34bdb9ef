#pragma once
// Runs the "Tournament" leaderboard: one row per participant in ranking order, the gems of each place (a
// big-reward picture on the first rows), the time left, and a scroll that brings the player's row into view.
// It closes by its cross, or when the tournament ends.
//
// The player's row shows the player's name as it is now; the bots' names are text ids, shown in the
// player's language. Rows are made at the first showing and reused; a larger field later gets the rows
// it lacks.
//
// Lifetime: created by the popup manager at start.
#include "engine/routines/Routine.h"
#include "framework/popups/BasePopupController.h"
#include "game/features/tournament/TournamentItemView.h"
#include "game/features/tournament/TournamentPopupView.h"
#include "game/features/tournament/TournamentService.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/services/localization/LocalizationService.h"

#include <string_view>
#include <vector>

namespace Game {

/// The name a row shows: the player's own, or a bot's in the player's language.
std::string ParticipantName(const TournamentParticipantModel& participant, const std::string& playerName,
                            LocalizationService& localization);

class TournamentPopupController : public Zelmo::BasePopupController<> {
public:
    TournamentPopupController(TournamentPopupView& view, TournamentSettings& settings, TournamentService& service,
                              PlayerStateData& player, LocalizationService& localization);

    const std::vector<qv::Handle<TournamentItemView>>& Items() const { return _items; }
    TournamentItemView* PlayerItem() const { return _playerItem.Get(); }

protected:
    void OnPopupShown() override;

private:
    void Close();
    void OnTimerTick(int32_t seconds);
    void OnTournamentCompleted();
    void EnsureRows(size_t count);
    static qv::Routine ScrollRoutine(TournamentPopupController* self);

    TournamentPopupView& _view;
    TournamentSettings& _settings;
    TournamentService& _service;
    PlayerStateData& _player;
    LocalizationService& _localization;
    std::vector<qv::Handle<TournamentItemView>> _items;
    qv::Handle<TournamentItemView> _playerItem;
    bool _isInitialized = false;
    int32_t _secondsLeft = 0;
    bool _hasSeconds = false;
};

}  // namespace Game
