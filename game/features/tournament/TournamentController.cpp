/*
 * Keeps the shared TournamentModel in step with the events wired in the constructor, and shows
 * popups by the state it finds there. The bots' stars move in two ways: RewardBots adds small
 * steps between days, while a day change or the end of the tournament sets them to DayTarget(). A
 * result that can't be shown at the end waits in the model until a level load finds it.
 */
#include "game/features/tournament/TournamentController.h"

#include "framework/extensions/EnumExtensions.h"
#include "framework/extensions/ListExtensions.h"
#include "game/foundation/core/App.h"
#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/TournamentEvents.h"
#include "game/foundation/preloader/Preloader.h"

#include <cmath>
#include <string>
#include <vector>

namespace Game {

TournamentController::TournamentController(TournamentService& service, TournamentSettings& settings,
                                           TournamentModel& model, GameModel& gameModel, Zelmo::IPopupsManager& popups,
                                           ILevelsService& levels)
    : _service(service), _settings(settings), _model(model), _gameModel(gameModel), _popups(popups), _levels(levels) {
    AddListener(TournamentEvents::TournamentStarted, {this, &TournamentController::OnTournamentStarted});
    AddListener(TournamentEvents::TournamentCompleted, {this, &TournamentController::OnTournamentCompleted});
    AddListener(TournamentEvents::DayChanged, {this, &TournamentController::OnDayChanged});
    AddListener(LevelEvents::Loaded, {this, &TournamentController::OnLevelLoaded});
    AddListener(LevelEvents::Next, {this, &TournamentController::OnNextLevel});
    // The model is made before the player state loads: its row would keep the default name.
    AddListener(GameEvents::PlayerStateLoaded, {this, &TournamentController::OnPlayerNameKnown});
    _gameModel.PlayerNameChanged.AddListener({this, &TournamentController::OnPlayerNameKnown});
    if (App::IsProgressAvailable()) _model.Load();
}

void TournamentController::OnPlayerNameKnown() { _model.SyncPlayerName(); }

void TournamentController::OnTournamentStarted() {
    // With AvailableFromLevel at 10, a start at level 10 gives the player the stars of level 9's
    // type, and a start at level 11 gives 0.
    const int level = _gameModel.LevelNumber();
    // The level whose completion opened the tournament counts for it.
    _model.Player.Stars =
        level == _settings.AvailableFromLevel ? _settings.GetStarsForLevel(_levels.GetLevelType(level - 1)) : 0;
    _model.Bots.clear();
    for (const Game::BotsSettings& group : _settings.BotsSettings) {
        // GetRandom needs something to draw from, so a group with either list empty adds no bots,
        // whatever its BotsCount.
        if (group.InitialStarsValues.empty() || group.StarsPerDay.empty()) continue;
        for (int i = 0; i < group.BotsCount; ++i) {
            const int32_t stars = Zelmo::ListExtensions::GetRandom(group.InitialStarsValues);
            std::string name = _service.GetRandomUniqueName();
            const int32_t quota = Zelmo::ListExtensions::GetRandom(group.StarsPerDay);
            _model.Bots.emplace_back(group.Type, std::move(name), stars, quota);
        }
    }
    _model.Save();
}

void TournamentController::OnNextLevel() {
    if (_model.IsTournamentActive() && _gameModel.LevelState == LevelState::Completed) {
        _model.Player.Stars += _settings.GetStarsForLevel(_gameModel.LevelType);
        _model.IncreaseCompletedLevels();
        if (_model.CompletedLevelsCount() == _settings.LevelCountForBotsReward) {
            // The count starts afresh here: if it kept growing past LevelCountForBotsReward, the
            // equality above would not hold again.
            _model.ResetCompletedLevels();
            RewardBots();
        }
    }
    _model.Save();
}

void TournamentController::RewardBots() {
    // The pointers lead into _model.Bots, so stars added through them land in the model; the
    // vector must not grow or shrink while they are in use.
    std::vector<TournamentParticipantModel*> candidates;
    for (TournamentParticipantModel& bot : _model.Bots)
        if (bot.IsActiveBot() && bot.CanGetStarsToday()) candidates.push_back(&bot);
    Zelmo::ListExtensions::Shuffle(candidates);
    // BotsPercentForReward is a fraction, and the result is cut: 0.5 of 7 candidates is 3.5, so 3
    // are paid. The shuffle makes the first ones a random pick without repeats. A fraction above 1
    // stops at the list's end.
    const auto count = static_cast<size_t>(
        std::trunc(_settings.BotsPercentForReward * static_cast<float>(candidates.size())));
    for (size_t i = 0; i < count && i < candidates.size(); ++i) candidates[i]->Stars += _settings.BotsStarsReward;
}

void TournamentController::OnDayChanged() {
    for (TournamentParticipantModel& bot : _model.Bots) {
        // Read once, before the type can change, so the stars and the comparison use the same
        // number. With a target of 40, a player at 39 slows the bot down; a player at 40 does not.
        const int32_t target = bot.DayTarget();
        bot.Stars = target;
        // A bot the player stays behind slows down: high, then low, then passive.
        if (_model.Player.Stars < target && bot.Type != TournamentParticipantType::BotPassive)
            bot.Type = Zelmo::EnumExtensions::PrevEnum(bot.Type);
    }
    _model.Save();
}

void TournamentController::OnTournamentCompleted() {
    for (TournamentParticipantModel& bot : _model.Bots) bot.Stars = bot.DayTarget();
    // In any other level state no popup opens here; OnLevelLoaded finds the completed tournament
    // later and shows its result.
    if (_gameModel.LevelState == LevelState::Idle) _popups.ShowPopup(std::string(PopupType::TournamentResult));
    _model.ResetCompletedLevels();
}

void TournamentController::OnLevelLoaded() {
    // The first level of a run loads under the start-up screen, where a popup could be neither seen nor
    // closed: the leaderboard's first showing waits for the next load, the result for the screen to go.
    const bool underStartScreen = Preloader::Instance() != nullptr;
    if (_model.IsTournamentActive() && !_model.IsTournamentPopupShown() && !App::IsDevVersion()) {
        // Leaving before FirstTimePopupShow() keeps the popup unmarked, so the next load tries
        // again.
        if (underStartScreen) return;
        _model.FirstTimePopupShow();
        _popups.ShowPopup(std::string(PopupType::Tournament));
    } else if (_model.IsTournamentCompleted()) {
        if (underStartScreen)
            Preloader::Completed().AddOnce({this, &TournamentController::ShowResult});
        else
            ShowResult();
    }
}

void TournamentController::ShowResult() {
    // Checked again because this may run well after the load that asked for it, when the
    // tournament may no longer be in the completed state.
    if (_model.IsTournamentCompleted()) _popups.ShowPopup(std::string(PopupType::TournamentResult));
}

}  // namespace Game
