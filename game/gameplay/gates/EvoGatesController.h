#pragma once
// Binds the level's evolution gates: colours them, bobs their arrows, slides movable gates with the hero's
// progress, turns a charged gate into a passable field, and turns passes into events.
//
// Events: an upgrade or charged chargeable gate passed dispatches MonsterEvents::Upgrade, then
// GatesEvents::EvoGatePassed; a downgrade gate MonsterEvents::Downgrade only; a chargeable gate filled
// GatesEvents::EvoGateCharged. The squad's size change is the monsters' business.
// Lifetime: subscriptions last from LevelEvents::Loaded to LevelEvents::Clear; a restart returns every gate
// to its loaded look and ends running charge-ups.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "framework/core/ViewCollections.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/RoadService.h"
#include "game/foundation/settings/EvoGatesSettings.h"
#include "game/gameplay/gates/EvoGateView.h"

namespace Game {

class EvoGatesController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    EvoGatesController(Zelmo::ViewList<EvoGateView>& gates, GameModel& model, const EvoGatesSettings& settings, RoadService& road);

    void Update(float deltaTime) override;

private:
    void OnLevelLoaded();
    void OnLevelRestart();
    void OnLevelClear();
    void OnGateCharged(ChargeableGate* gate);
    void OnGatePassed(EvoGateView* gate);

    Zelmo::ViewList<EvoGateView>& _gates;
    GameModel& _model;
    const EvoGatesSettings& _settings;
    RoadService& _road;
    std::vector<qv::Handle<EvoGateView>> _subscribed;
};

}  // namespace Game
