/*
 * Translates model signals and game events into three kinds of analytics calls: resource flows for
 * gems, progression for levels and design events for the rest. The constructor wires the
 * listeners, and each handler builds its text and sends it at once. The one piece of state is the
 * highest completed level, read from the preferences in OnInitialized and written back by
 * OnLevelCompleted, so initialization has to come before the first completion for the filter to
 * hold across runs.
 */
#include "game/services/analytics/AnalyticsController.h"

#include "engine/preferences/PreferencesStore.h"
#include "framework/popups/PopupsEvents.h"
#include "game/foundation/core/App.h"
#include "game/foundation/events/CharactersEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MissionsEvents.h"
#include "game/foundation/events/SkinShopEvents.h"
#include "game/foundation/events/WordsEvents.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace Game {

namespace {
// The popups whose opening is a design event.
constexpr std::array<std::string_view, 6> kTrackedPopups{"Missions", "Words", "Badges", "Monsters", "SkinShop", "Characters"};
}  // namespace

AnalyticsController::AnalyticsController(GameModel& model, StorageUtil& storage, qv::platform::Analytics& analytics)
    : _model(model), _storage(storage), _analytics(analytics) {
    _model.GemsIncreased.AddListener({this, &AnalyticsController::OnGemsIncreased});
    _model.GemsDecreased.AddListener({this, &AnalyticsController::OnGemsDecreased});
    _model.PlayerNameChanged.AddListener({this, &AnalyticsController::OnPlayerNameChanged});
    AddListener(LevelEvents::Started, {this, &AnalyticsController::OnLevelStarted});
    AddListener(LevelEvents::Completed, {this, &AnalyticsController::OnLevelCompleted});
    AddListener(LevelEvents::Failed, {this, &AnalyticsController::OnLevelFailed});
    AddListener(GameEvents::RewardedButtonShowed, {this, &AnalyticsController::OnRewardedButtonShowed});
    AddListener(Zelmo::PopupsEvents::Show, {this, &AnalyticsController::OnPopupShown});
    AddListener(GameEvents::NoAdsClicked, {this, &AnalyticsController::OnNoAdsClicked});
    AddListener(SkinShopEvents::SkinChosen, {this, &AnalyticsController::OnSkinChosen});
    AddListener(WordsEvents::SkinTaken, {this, &AnalyticsController::OnWordsSkinTaken});
    AddListener(MissionsEvents::SkinTaken, {this, &AnalyticsController::OnMissionsSkinTaken});
    AddListener(CharactersEvents::CharacterChosen, {this, &AnalyticsController::OnCharacterChosen});
}

void AnalyticsController::OnCharacterChosen(const CharacterSkinData* const& character) {
    // The name is read through the pointer, so a null character sends nothing.
    if (character) Design(CharacterChosen + character->Name());
}

std::string AnalyticsController::LevelText(int32_t levelNumber) {
    // Widened to 64 bits before the 1 is added, so the largest int32_t cannot overflow. The width
    // is a minimum: 41 gives "042" and 999 gives "1000".
    return fmt::format("{:03}", static_cast<int64_t>(levelNumber) + 1);
}

void AnalyticsController::OnInitialized() {
    // The default of -1 lies below level number 0, so on a first run the very first level still
    // passes the check in OnLevelCompleted.
    _lastCompletedLevel = _storage.Store().GetInt(LastCompletedLevelKey, -1);
    Design(MainMenuReached);
}

void AnalyticsController::OnGemsIncreased(const GemsIncreasedData& data) {
    // The direction is told by the flow alone: Source here, Sink in OnGemsDecreased, with the
    // amount passed on without a change of sign.
    _analytics.Resource(qv::platform::ResourceFlow::Source, Gems, static_cast<float>(data.Amount),
                        std::string(qv::EnumName(data.GroupType)), data.ChangerId);
}

void AnalyticsController::OnGemsDecreased(const GemsDecreasedData& data) {
    _analytics.Resource(qv::platform::ResourceFlow::Sink, Gems, static_cast<float>(data.Amount),
                        std::string(qv::EnumName(data.GroupType)), data.ChangerId);
}

void AnalyticsController::OnLevelStarted() {
    // Unlike completions, starts are not filtered: a replayed level sends its start again.
    if (App::IsEditor()) return;
    _analytics.Progression(qv::platform::ProgressionStatus::Start, LevelText(_model.LevelNumber()), "", -1);
}

void AnalyticsController::OnLevelCompleted() {
    const int32_t level = _model.LevelNumber();
    // With 7 stored, completing 3 or 7 stops here and 8 goes on. A jump from 7 to 12 sends 12
    // alone, and completing 8 to 11 afterwards sends nothing.
    if (level <= _lastCompletedLevel) return;
    _lastCompletedLevel = level;
    auto& store = _storage.Store();
    // Stored and saved before the event is sent, and before the editor check, so completing a
    // level in the editor also moves the stored number forward.
    store.SetInt(LastCompletedLevelKey, level);
    store.Save();
    if (App::IsEditor()) return;
    _analytics.Progression(qv::platform::ProgressionStatus::Complete, LevelText(level), "", -1);
}

void AnalyticsController::OnLevelFailed(const FailType& type) {
    if (App::IsEditor()) return;
    _analytics.Progression(qv::platform::ProgressionStatus::Fail, LevelText(_model.LevelNumber()),
                           std::string(qv::EnumName(type)), -1);
}

void AnalyticsController::OnPopupShown(const std::string& name) {
    // Names are compared whole and with their case: "Missions" sends "Missions_opened", and a name
    // outside the table sends nothing. A renamed popup therefore drops out of the events until the
    // table follows.
    for (std::string_view tracked : kTrackedPopups)
        if (name == tracked) {
            Design(name + Opened);
            return;
        }
}

}  // namespace Game
