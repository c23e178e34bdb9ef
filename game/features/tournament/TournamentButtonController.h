#pragma once
// The heads-up tournament button: shown between levels while a tournament runs and the interface is on,
// hidden once a level starts or a characters popup opens. Each time it shows it plays what happened since
// it last showed: the stars won fly in, and the place counts from the old one to the new, a tick each.
// A tap opens "Tournament".
//
// Lifetime: created with the controller tree; hears events after the tournament's controller (low
// priority), so a new tournament's bots exist before the place is asked.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/tournament/TournamentButtonView.h"
#include "game/features/tournament/TournamentService.h"
#include "game/foundation/models/GameModel.h"

namespace Game {

class TournamentButtonController : public Zelmo::Controller {
public:
    TournamentButtonController(TournamentButtonView& view, Zelmo::IPopupsManager& popups, TournamentSettings& settings,
                               TournamentService& service, TournamentModel& model, GameModel& gameModel);

    void OnInitialized() override;
    bool IsAvailable() const;

private:
    void Show();
    void Hide();
    void OnClicked();
    void OnTimerTick(int32_t seconds);
    void OnTournamentStarted();
    static qv::Routine StarsRoutine(TournamentButtonController* self, int gained);
    static qv::Routine PlaceRoutine(TournamentButtonController* self, int from, int to);

    TournamentButtonView& _view;
    Zelmo::IPopupsManager& _popups;
    TournamentSettings& _settings;
    TournamentService& _service;
    TournamentModel& _model;
    GameModel& _gameModel;
    int32_t _lastShowedPlayerPlace = 0;
    int32_t _savedStarsCount = 0;
};

}  // namespace Game
