#pragma once
// Paints every monster gate of a level in the colours of its gate colour, at each LevelEvents::Loaded.
#include "framework/core/Controller.h"
#include "framework/core/ViewCollections.h"
#include "game/foundation/settings/MonsterGatesSettings.h"
#include "game/gameplay/gates/MonsterGateView.h"

namespace Game {

class MonsterGatesController : public Zelmo::Controller {
public:
    MonsterGatesController(Zelmo::ViewList<MonsterGateView>& gates, const MonsterGatesSettings& settings);

private:
    void OnLevelLoaded();

    Zelmo::ViewList<MonsterGateView>& _gates;
    const MonsterGatesSettings& _settings;
};

}  // namespace Game
