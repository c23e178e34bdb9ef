#pragma once
// Fires the win confetti at the fallen boss (regular and creative levels), the opened chest (bonus) or the
// beaten big boss (boss levels); gym levels have none.
//
//     BindFromHierarchy<ConfettiView>();
//     BindController<ConfettiController>();   // created at start, active for every level type
//
// Events heard: GameEvents BossBeaten, BigBossEvents BattleWin (fire); LevelEvents Loaded and Restart (hide).
// Dispatched: GameEvents Confetti when the first effect starts.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/PresentationSettings.h"
#include "game/foundation/events/GameEvents.h"
#include "game/gameplay/effects/ConfettiView.h"

namespace Game {

class ConfettiController : public Zelmo::Controller {
public:
    ConfettiController(ConfettiView& view, GameModel& model, const ConfettiSettings& settings);

private:
    void Fire();
    void Hide() { _view.Hide(); }
    void OnStarted() { DispatchEvent(GameEvents::Confetti); }

    ConfettiView& _view;
    GameModel& _model;
    const ConfettiSettings& _settings;
};

}  // namespace Game
