#pragma once
// Turns the sun: every frame the light follows the hero's heading, and its elevation moves between the
// default, the posing angle (while a popup shows the hero) and the badge angle.
//
// A turn always starts from its named start rotation, not from where a dropped turn left the light, and a
// new turn drops the one in progress. Setting a rotation at once does not stop a running turn.
// Lifetime: a singleton of the root context, updated once a frame.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/SunSettings.h"
#include "game/gameplay/level/SunView.h"

namespace Game {

class SunController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    SunController(SunView& view, GameModel& model, const SunSettings& settings);

    void Update(float deltaTime) override;

    void SetDefaultRotation() { SetRotation(_settings.DefaultRotation.ToQuat()); }
    void SetBadgeRotation() { SetRotation(_settings.BadgeRotation.ToQuat()); }
    void SetRotation(qv::Quat rotation) { _view.SetLocalRotation(rotation); }
    void DefaultToPosingRotation() { RotateSun(_settings.DefaultRotation.ToQuat(), _settings.PosingRotation.ToQuat()); }
    void PosingToDefaultRotation() { RotateSun(_settings.PosingRotation.ToQuat(), _settings.DefaultRotation.ToQuat()); }

private:
    void RotateSun(qv::Quat from, qv::Quat to);
    void OnUpgradeStart();
    void OnUpgradeCompleted();

    SunView& _view;
    GameModel& _model;
    const SunSettings& _settings;
};

}  // namespace Game
