/*
 * Keeps the number on screen in _balance, apart from the model's saved balance, and moves the
 * first towards the second. Loading the player's state copies the balance at once, while later
 * changes run a count; level and chest room events only show or hide the view.
 */
#include "game/ui/hud/GemsBalanceController.h"

#include "engine/math/Math.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/ChestRoomEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

GemsBalanceController::GemsBalanceController(GemsBalanceView& view, GameModel& model, const GemsCounterSettings& settings)
    : _view(view), _model(model), _settings(settings), _formatter(settings.Formatter()) {
    _model.GemsDecreased.AddListener(Zelmo::Callback<>{this, &GemsBalanceController::Count});
    AddListener(GameEvents::GemsBalanceUpdated, {this, &GemsBalanceController::Count});
    AddListener(GameEvents::PlayerStateLoaded, {this, &GemsBalanceController::ShowAtOnce});
    for (const auto* event : {&LevelEvents::Loaded, &LevelEvents::Restart, &LevelEvents::Completed, &ChestRoomEvents::Exit})
        AddListener(*event, {this, &GemsBalanceController::Show});
    AddListener(LevelEvents::Started, {this, &GemsBalanceController::Hide});
    AddListener(ChestRoomEvents::Enter, {this, &GemsBalanceController::Hide});
}

void GemsBalanceController::ShowAtOnce() {
    _balance = _model.GemsBalance;
    _view.SetValue(_balance, &_formatter);
}

void GemsBalanceController::Show() { _view.SetVisibility(_model.IsEnabledUI); }

void GemsBalanceController::Hide() { _view.PlayHideAnimation(); }

// If a count from 100 to 200 has reached 175 when the balance becomes 150, the new count runs from
// 175 down to 150.
void GemsBalanceController::Count() {
    StopAllRoutines();  // a running count stops where it is, and this one goes on from there
    StartRoutine(CountRoutine(this, _balance, _model.GemsBalance));
}

qv::Routine GemsBalanceController::CountRoutine(GemsBalanceController* self, int64_t from, int64_t to) {
    const Zelmo::EasingFunction ease = Zelmo::Easing::GetEasingMethod(Zelmo::EasingType::QuadOut);
    co_await Zelmo::Tweener::TweenUnscaled(self->_settings.ChangeDuration, [self, from, to, ease](float ratio) {
        const double value = static_cast<double>(from) + static_cast<double>(to - from) * static_cast<double>(ease(ratio));
        // Stored on each step, because Count takes its starting number from here.
        self->_balance = qv::RoundToLong(value);
        self->_view.SetValue(self->_balance, &self->_formatter);
    });
    // Writes the exact integer at the end, since a double cannot hold every int64_t above 2^53.
    self->_balance = to;
    self->_view.SetValue(to, &self->_formatter);
}

}  // namespace Game
