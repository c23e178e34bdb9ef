#pragma once
// The gems balance between levels: shown from a level's load until its start and again from its completion
// (while the interface is on), hidden in the run and the chest room. A change counts the shown number to the
// saved balance in real time, always from the number on screen, so it never jumps back.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/GemsCounterSettings.h"
#include "game/ui/hud/GemsBalanceViews.h"

namespace Game {

class GemsBalanceController : public Zelmo::Controller {
public:
    GemsBalanceController(GemsBalanceView& view, GameModel& model, const GemsCounterSettings& settings);

    int64_t DisplayedBalance() const { return _balance; }

private:
    void ShowAtOnce();
    void Show();
    void Hide();
    void Count();
    static qv::Routine CountRoutine(GemsBalanceController* self, int64_t from, int64_t to);

    GemsBalanceView& _view;
    GameModel& _model;
    const GemsCounterSettings& _settings;
    Zelmo::LongFormatter _formatter;
    int64_t _balance = 0;
};

}  // namespace Game
