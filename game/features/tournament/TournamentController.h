#pragma once
// Runs the tournament between its timer's events: a new field of bots at each start, the player's stars for
// every completed level, the bots' catch-ups and day targets, and the popups on level loads.
//
//     LevelEvents::Next (a completed level, while Active) -> player's stars + the level type's; every
//                                                            LevelCountForBotsReward levels some bots catch up
//     TournamentEvents::DayChanged                        -> every bot at its day target
//     TournamentEvents::TournamentCompleted               -> bots at their targets; "TournamentResult" when idle
//     LevelEvents::Loaded                                 -> "Tournament" once per save; the unclaimed result
//
// The first level load of a run lies under the start-up screen: the leaderboard's first showing waits for
// the next load there, and the result for the screen to go. Only a level the player completed earns stars: a bonus level skipped from its popup also leaves through
// LevelEvents::Next, with nothing won. The player's row carries the player's name as it is now: it follows
// the saved player state once loaded, and every change of name.
//
// Lifetime: created with the controller tree; loads the saved tournament when it is constructed.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/tournament/TournamentModel.h"
#include "game/features/tournament/TournamentService.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/ILevelsService.h"

namespace Game {

class TournamentController : public Zelmo::Controller {
public:
    TournamentController(TournamentService& service, TournamentSettings& settings, TournamentModel& model,
                         GameModel& gameModel, Zelmo::IPopupsManager& popups, ILevelsService& levels);

private:
    void OnTournamentStarted();
    void OnTournamentCompleted();
    void OnDayChanged();
    void OnLevelLoaded();
    void ShowResult();
    void OnNextLevel();
    void OnPlayerNameKnown();
    void RewardBots();

    TournamentService& _service;
    TournamentSettings& _settings;
    TournamentModel& _model;
    GameModel& _gameModel;
    Zelmo::IPopupsManager& _popups;
    ILevelsService& _levels;
};

}  // namespace Game
