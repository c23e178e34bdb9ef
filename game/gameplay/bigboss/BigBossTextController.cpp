#include "game/gameplay/bigboss/BigBossTextController.h"

#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

BigBossTextController::BigBossTextController(BigBossTextView& view, GameModel& model) : _view(view), _model(model) {
    AddListener(BigBossEvents::BossReached, {this, &BigBossTextController::OnBossReached});
    AddListener(BigBossEvents::BattleStarted, {this, &BigBossTextController::OnBattleStarted});
    // A restart before the exchange must not leave the caption over the next run.
    AddListener(LevelEvents::Restart, {this, [this] { _view.HideImmediately(); }});
    AddListener(LevelEvents::Loaded, {this, [this] { _view.HideImmediately(); }});
}

void BigBossTextController::OnBossReached() {
    if (_model.IsEnabledUI) _view.PlayShowAnimation();
}

}  // namespace Game
