#pragma once
// The saved tournament: its state, the start of the running period (the tournament's or the cooldown's),
// the bots and the player. One JSON text under "TournamentModel", written whole on every save, keys in
// this order: "<IsTournamentPopupShown>k__BackingField", "<TournamentState>k__BackingField",
// "<CompletedLevelsCount>k__BackingField", "<CurrentDay>k__BackingField",
// "<TimerStartDateString>k__BackingField", "Bots", "Player".
//
//     TournamentModel model(player, settings, storage, environment);
//     model.Load();                 // once, by the tournament controller, when saved progress is in use
//     model.StartTournament();      // from today's local midnight (now in debug mode), Active, saved
//
// Days are the player's: "today" and its midnight are read on the clock's local time. The start is kept as
// an instant, so a change of time zone never moves a countdown.
//
// Lifetime: one instance for the run of the game, bound by the tournament feature.
#include "engine/core/GameEnvironment.h"
#include "framework/extensions/DateTime.h"
#include "game/features/tournament/TournamentParticipantModel.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/settings/TournamentSettings.h"
#include "game/foundation/storage/StorageUtil.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

/// The saved form, member for member.
struct TournamentModelData {
    bool IsTournamentPopupShown = false;
    Game::TournamentState TournamentState = Game::TournamentState::Inactive;
    int32_t CompletedLevelsCount = 0;
    int32_t CurrentDay = 0;
    std::string TimerStartDateString;
    std::vector<TournamentParticipantModel> Bots;
    TournamentParticipantModel Player;
    /// Not saved: the state's number named no state, so `TournamentState` is only its default.
    bool IsStateUnreadable = false;

    qv::Json ToSaveJson() const;
    static std::unique_ptr<TournamentModelData> FromSaveJson(const qv::Json& json);
};

class TournamentModel {
public:
    static constexpr const char* kKey = "TournamentModel";

    TournamentModel(PlayerStateData& player, TournamentSettings& settings, StorageUtil& storage,
                    qv::GameEnvironment& environment);

    bool IsTournamentPopupShown() const { return _isTournamentPopupShown; }
    Game::TournamentState TournamentState() const { return _tournamentState; }
    /// Not saved; the steps below save.
    void SetTournamentState(Game::TournamentState state) { _tournamentState = state; }
    bool IsTournamentActive() const { return _tournamentState == TournamentState::Active; }
    bool IsTournamentCompleted() const { return _tournamentState == TournamentState::Completed; }
    int32_t CompletedLevelsCount() const { return _completedLevelsCount; }
    /// The day of the month (1 to 31) the timer last saw.
    int32_t CurrentDay() const { return _currentDay; }
    const std::string& TimerStartDateString() const { return _timerStartDateString; }
    Zelmo::DateTime TimerStartDate() const { return _timerStartDate; }

    std::vector<TournamentParticipantModel> Bots;
    TournamentParticipantModel Player;

    /// Reads the saved text; none, or one that cannot be read, changes nothing. The start is read only when
    /// the saved state is not Inactive; a start it cannot read is logged and taken as now. A state that
    /// cannot be read costs only itself: a save with no start and no bots never began, one whose tournament
    /// period is still running is Active, and one past it is in Cooldown, so that a result which may have been
    /// claimed is never paid again.
    void Load();
    void Save();
    void FirstTimePopupShow();
    /// Today's day of the month; saved.
    void UpdateCurrentDay();
    void IncreaseCompletedLevels();
    void ResetCompletedLevels();
    /// The period starts today at 00:00 local time (now in debug mode); not saved.
    void UpdateStartDate();
    void StartTournament();
    void CompleteTournament();
    void StopTournament();
    /// The player's row takes the player's name as it is now; saved when it changed.
    void SyncPlayerName();

    /// The clock's present instant, and today's day of the month on the player's wall clock.
    Zelmo::DateTime Now() const;
    int Today() const;

private:
    TournamentModelData ToData() const;
    Game::TournamentState GuessState(const TournamentModelData& stored) const;

    PlayerStateData& _player;
    TournamentSettings& _settings;
    StorageUtil& _storage;
    qv::GameEnvironment& _environment;
    bool _isTournamentPopupShown = false;
    Game::TournamentState _tournamentState = Game::TournamentState::Inactive;
    int32_t _completedLevelsCount = 0;
    int32_t _currentDay = 0;
    std::string _timerStartDateString;
    Zelmo::DateTime _timerStartDate;
};

}  // namespace Game
