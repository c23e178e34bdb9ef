/*
 * Looks up a preset by each gate's own colour, so gates must be initialised before the load event;
 * a colour set afterwards is not painted here until the next load.
 */
#include "game/gameplay/gates/MonsterGatesController.h"

#include "game/foundation/events/LevelEvents.h"

namespace Game {

MonsterGatesController::MonsterGatesController(Zelmo::ViewList<MonsterGateView>& gates, const MonsterGatesSettings& settings)
    : _gates(gates), _settings(settings) {
    AddListener(LevelEvents::Loaded, {this, &MonsterGatesController::OnLevelLoaded});
}

void MonsterGatesController::OnLevelLoaded() {
    for (MonsterGateView* gate : _gates)
        if (gate) gate->SetColorPreset(_settings.GetColorPreset(gate->Color()));
}

}  // namespace Game
