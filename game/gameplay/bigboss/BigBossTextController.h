#pragma once
// The boss's caption: shown as the hero reaches the boss's arena (while the interface is on), hidden when
// the exchange of shots begins. Lifetime: a controller of the boss level's set.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/gameplay/bigboss/GrowthBarView.h"

namespace Game {

class BigBossTextController : public Zelmo::Controller {
public:
    BigBossTextController(BigBossTextView& view, GameModel& model);

protected:
    void OnDisabled() override { _view.HideImmediately(); }

private:
    void OnBossReached();
    void OnBattleStarted() { _view.PlayHideAnimation(); }

    BigBossTextView& _view;
    GameModel& _model;
};

}  // namespace Game
