/*
 * Moves the tournament between memory and storage and steps it through its states. On the way out
 * Save() copies the live fields into a TournamentModelData, whose ToSaveJson() names and orders
 * the members; Load() takes the opposite path through FromSaveJson(). The steps that change state
 * set the fields first and save last, so one write holds the complete change. Time is held as
 * instants, and the clock's offset is added only where a local day or midnight has to be found.
 */
#include "game/features/tournament/TournamentModel.h"

#include "engine/core/Log.h"
#include "game/foundation/core/App.h"
#include "game/foundation/storage/SaveJson.h"
#include "game/foundation/utilities/DateTimeUtil.h"

#include <utility>

namespace Game {

namespace {

// Writing and reading share these constants, so both sides agree on the names. Changing one cuts
// the game off from that value in texts already saved.
constexpr std::string_view kPopupShownKey = "<IsTournamentPopupShown>k__BackingField";
constexpr std::string_view kStateKey = "<TournamentState>k__BackingField";
constexpr std::string_view kCompletedLevelsKey = "<CompletedLevelsCount>k__BackingField";
constexpr std::string_view kCurrentDayKey = "<CurrentDay>k__BackingField";
constexpr std::string_view kStartDateKey = "<TimerStartDateString>k__BackingField";

// The distance from UTC to local time, in ticks: an offset of 120 minutes gives 7200 seconds'
// worth. The first factor is widened so that the whole product is computed in 64 bits.
int64_t OffsetTicks(const qv::WallClock& clock) {
    return int64_t{clock.UtcOffsetMinutes()} * 60 * Zelmo::DateTime::TicksPerSecond;
}

}  // namespace

// IsStateUnreadable is left out on purpose: it describes one reading of the text, not the
// tournament.
qv::Json TournamentModelData::ToSaveJson() const {
    qv::Json::ObjectType members;
    members.emplace_back(std::string(kPopupShownKey), IsTournamentPopupShown);
    members.emplace_back(std::string(kStateKey), SaveJson::Enum(TournamentState));
    members.emplace_back(std::string(kCompletedLevelsKey), CompletedLevelsCount);
    members.emplace_back(std::string(kCurrentDayKey), CurrentDay);
    members.emplace_back(std::string(kStartDateKey), TimerStartDateString);
    qv::Json::ArrayType bots;
    for (const TournamentParticipantModel& bot : Bots) bots.push_back(bot.ToSaveJson());
    members.emplace_back("Bots", qv::Json(std::move(bots)));
    members.emplace_back("Player", Player.ToSaveJson());
    return qv::Json(std::move(members));
}

std::unique_ptr<TournamentModelData> TournamentModelData::FromSaveJson(const qv::Json& json) {
    const qv::Json& object = SaveJson::RequireObject(json, "TournamentModel");
    auto data = std::make_unique<TournamentModelData>();
    SaveJson::Read(object, kPopupShownKey, data->IsTournamentPopupShown);
    // The state alone has its own catch, because it can be worked out again from the start and the
    // bots. A RecordError from another member leaves this function and no data is returned.
    try {
        SaveJson::ReadEnum(object, kStateKey, data->TournamentState);
    } catch (const qv::RecordError& e) {
        qv::Log::Warning("TournamentModel: the state is unreadable and is worked out from the rest: {}", e.what());
        data->IsStateUnreadable = true;
    }
    SaveJson::Read(object, kCompletedLevelsKey, data->CompletedLevelsCount);
    SaveJson::Read(object, kCurrentDayKey, data->CurrentDay);
    SaveJson::Read(object, kStartDateKey, data->TimerStartDateString);
    // A missing or null list leaves Bots empty; a value of another kind is an error, as is one bot
    // that does not fit.
    if (const qv::Json* bots = object.Find("Bots"); bots && !bots->IsNull()) {
        if (!bots->IsArray()) throw qv::RecordError("Bots: expected an array");
        for (const qv::Json& bot : bots->AsArray()) data->Bots.push_back(TournamentParticipantModel::FromSaveJson(bot));
    }
    if (const qv::Json* player = object.Find("Player"); player && !player->IsNull())
        data->Player = TournamentParticipantModel::FromSaveJson(*player);
    // Whatever was saved, the player's row is the player's.
    data->Player.Type = TournamentParticipantType::Player;
    return data;
}

TournamentModel::TournamentModel(PlayerStateData& player, TournamentSettings& settings, StorageUtil& storage,
                                 qv::GameEnvironment& environment)
    : Player(TournamentParticipantType::Player, player.PlayerName(), 0, 0),
      _player(player),
      _settings(settings),
      _storage(storage),
      _environment(environment) {}

Zelmo::DateTime TournamentModel::Now() const { return DateTimeUtil::Now(_environment.clock); }

// The instant is shifted by the offset before the day is taken: at UTC+2, 23:30 UTC on the 5th is
// 01:30 on the 6th, so the result is 6.
int TournamentModel::Today() const { return Zelmo::DateTime{Now().Ticks + OffsetTicks(_environment.clock)}.Day(); }

void TournamentModel::Load() {
    std::unique_ptr<TournamentModelData> stored = _storage.LoadData<TournamentModelData>(kKey);
    if (!stored) return;
    _isTournamentPopupShown = stored->IsTournamentPopupShown;
    // The guess needs the stored bots and start text, so it has to come before the bots are moved
    // out below.
    _tournamentState = stored->IsStateUnreadable ? GuessState(*stored) : stored->TournamentState;
    _completedLevelsCount = stored->CompletedLevelsCount;
    _currentDay = stored->CurrentDay;
    // An Inactive tournament has no running period, so its start keeps the value it had before
    // loading.
    if (_tournamentState != TournamentState::Inactive) {
        _timerStartDateString = stored->TimerStartDateString;
        _timerStartDate = DateTimeUtil::ToDateTime(_timerStartDateString, _environment.clock);
    }
    Player = std::move(stored->Player);
    Bots = std::move(stored->Bots);
    // Written back at once, so that the next start reads the state it was given.
    if (stored->IsStateUnreadable) Save();
}

// Rebuilds a lost state from the start and the configured length. With DurationHours at 72, a
// start on Monday 00:00 gives Active until just before Thursday 00:00, and Cooldown from that
// instant on. Completed is not among the answers.
TournamentState TournamentModel::GuessState(const TournamentModelData& stored) const {
    if (stored.TimerStartDateString.empty() && stored.Bots.empty()) return TournamentState::Inactive;
    const Zelmo::DateTime start = DateTimeUtil::ToDateTime(stored.TimerStartDateString, _environment.clock);
    // The debug length counts only outside release builds. Both lengths are brought to seconds in
    // 64 bits before they are turned into ticks.
    const int64_t seconds = !App::IsReleaseVersion() && _settings.IsDebugMode ? int64_t{_settings.DebugDurationMinutes} * 60
                                                                             : int64_t{_settings.DurationHours} * 3600;
    const bool running = Now().Ticks < start.Ticks + seconds * Zelmo::DateTime::TicksPerSecond;
    return running ? TournamentState::Active : TournamentState::Cooldown;
}

// Bots and the player are copied, not moved, since the model goes on using them after the save.
TournamentModelData TournamentModel::ToData() const {
    TournamentModelData data;
    data.IsTournamentPopupShown = _isTournamentPopupShown;
    data.TournamentState = _tournamentState;
    data.CompletedLevelsCount = _completedLevelsCount;
    data.CurrentDay = _currentDay;
    data.TimerStartDateString = _timerStartDateString;
    data.Bots = Bots;
    data.Player = Player;
    return data;
}

void TournamentModel::Save() { _storage.SaveData(ToData(), kKey); }

void TournamentModel::FirstTimePopupShow() {
    _isTournamentPopupShown = true;
    Save();
}

void TournamentModel::UpdateCurrentDay() {
    _currentDay = Today();
    Save();
}

void TournamentModel::IncreaseCompletedLevels() {
    ++_completedLevelsCount;
    Save();
}

void TournamentModel::ResetCompletedLevels() {
    _completedLevelsCount = 0;
    Save();
}

// Sets the instant, its saved text and the day together, so the three agree. StartTournament() and
// StopTournament() call it first and then save.
void TournamentModel::UpdateStartDate() {
    const Zelmo::DateTime now = Now();
    Zelmo::DateTime start = now;
    if (!_settings.IsDebugMode) {
        // Midnight on the player's wall clock, as an instant.
        const int64_t offset = OffsetTicks(_environment.clock);
        const int64_t local = now.Ticks + offset;
        // At UTC+2 and 09:30 UTC, local time is 11:30; cutting the remainder of the day leaves
        // 00:00 local, and taking the offset off again gives 22:00 UTC of the day before.
        start.Ticks = local - local % Zelmo::DateTime::TicksPerDay - offset;
    }
    _timerStartDate = start;
    _timerStartDateString = DateTimeUtil::ToBinaryString(start);
    // Shifted back to local time before the day is read; in the case above the plain UTC instant
    // would give yesterday's number.
    _currentDay = Zelmo::DateTime{start.Ticks + OffsetTicks(_environment.clock)}.Day();
}

void TournamentModel::StartTournament() {
    UpdateStartDate();
    _tournamentState = TournamentState::Active;
    Save();
}

// The start stays as it was; only StopTournament() begins a new period.
void TournamentModel::CompleteTournament() {
    _tournamentState = TournamentState::Completed;
    Save();
}

// The same start field now counts the cooldown, so the tournament's own start is overwritten here.
void TournamentModel::StopTournament() {
    UpdateStartDate();
    _tournamentState = TournamentState::Cooldown;
    Save();
}

// Compares first, so that an unchanged name costs no write.
void TournamentModel::SyncPlayerName() {
    if (Player.Name == _player.PlayerName()) return;
    Player.Name = _player.PlayerName();
    Save();
}

}  // namespace Game
