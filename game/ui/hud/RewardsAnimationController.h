#pragma once
// Flying gems: whenever gems are added, a burst of gem particles spreads out from where the gems came from
// (a claim button, a chest on the track) and the gems fly one after another into the balance icon, nearest
// first. One flight interval after the first gem leaves, GemsBalanceUpdated starts the balance's count; each
// gem that lands dispatches CounterTick.
//
// Lifetime: the particles are pooled by the controller's factory under the animation view; a particle's spread
// and flight run on the particle, the burst on the controller, so a restart stops the bursts.
#include "framework/core/Controller.h"
#include "framework/core/Factory.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/RewardsAnimationSettings.h"
#include "game/ui/hud/GemsBalanceViews.h"

#include <memory>

namespace Game {

class RewardsAnimationController : public Zelmo::Controller {
public:
    RewardsAnimationController(GemsBalanceView& gemsCounter, RewardsAnimationView& view, GameModel& model,
                               const RewardsAnimationSettings& settings);

private:
    void OnGemsIncreased(const GemsIncreasedData& data);
    void OnParticleArrived();
    static qv::Routine Burst(RewardsAnimationController* self, qv::Vec3 origin);

    GemsBalanceView& _gemsCounter;
    RewardsAnimationView& _view;
    GameModel& _model;
    const RewardsAnimationSettings& _settings;
    std::unique_ptr<Zelmo::Factory<RewardParticleView>> _factory;
};

}  // namespace Game
