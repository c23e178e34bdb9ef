#pragma once
// Opens chest gates: each landed key pulses the chest; once charged the chest and its label shrink away,
// fireworks go off, the gems burst out of the gate and fly one after another to the gems counter, and the
// gate's reward is claimed into the level's gems.
//
// Events: BonusEvents::ChestActivated and GameEvents::FireworksShot when a gate opens; GameEvents::
// FireworksExplosion at the burst; CollectablesEvents::Claim (Gem, the gate's rewards) as the flights begin;
// GameEvents::CounterTick for every gem that arrives.
// The gems are paid whatever the hero is doing once the keys are spent (pushed back by an obstacle, walking
// into the arena); a restart stops every opening under way, so nothing is paid after it.
#include "framework/core/Controller.h"
#include "framework/core/ViewCollections.h"
#include "game/foundation/settings/ChestGatesSettings.h"
#include "game/gameplay/gates/ChestGateView.h"
#include "game/gameplay/gates/IGemsAnchor.h"

#include <vector>

namespace Game {

class ChestGatesController : public Zelmo::Controller {
public:
    ChestGatesController(Zelmo::ViewList<ChestGateView>& gates, const ChestGatesSettings& settings, IGemsAnchor& gemsAnchor);

private:
    void OnLevelLoaded();
    void OnLevelClear();
    void OnLevelRestart();
    void OnCounterChanged(ChargeableGate* gate);
    void OnGateCharged(ChargeableGate* gate);

    static qv::Routine GemsRoutine(ChestGatesController* self, qv::Handle<ChestGateView> gate);
    static qv::Routine Spread(qv::Handle<qv::GameObject> gem, qv::Vec3 end, float duration, Zelmo::EasingFunction easing);
    static qv::Routine Fly(ChestGatesController* self, qv::Handle<ChestGateView> gate, qv::Handle<qv::GameObject> gem);

    Zelmo::ViewList<ChestGateView>& _gates;
    const ChestGatesSettings& _settings;
    IGemsAnchor& _gemsAnchor;
    std::vector<qv::Handle<ChestGateView>> _subscribed;
};

}  // namespace Game
