#pragma once
// The power bar of the finale. After the last battle is won (or the bonus chest reached) the bar shows; the
// first tap starts the charging time, every tap adds IncreaseStep, and the bar drains at DecreaseSpeed every
// frame of the charge. Charging ends when the bar is exactly full or the charging time is over, and only
// then is PowerCharged dispatched, once; the bar's value is the squad's power (GameModel::Power) on every
// change. A load or restart empties and hides it without PowerCharged.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/PowerBarSettings.h"
#include "game/ui/hud/PowerBarView.h"

namespace Game {

class PowerBarController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    enum class State { Disabled, Idle, Charging };

    PowerBarController(PowerBarView& view, GameModel& model, const PowerBarSettings& settings);
    void Update(float deltaTime) override;

    State CurrentState() const { return _state; }
    float Value() const { return _value; }

private:
    void Reset();
    void Show();
    void OnTouchBegan();
    void AddPower();
    void PushValue();
    void EndCharging();
    static qv::Routine Charging(PowerBarController* self);

    PowerBarView& _view;
    GameModel& _model;
    const PowerBarSettings& _settings;
    float _value = 0;
    State _state = State::Disabled;
};

}  // namespace Game
