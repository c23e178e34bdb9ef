/*
 * Computes a won level's gems from the current target multiplier and gem counter, and packs them
 * for the win popup.
 */
#pragma once
#include "game/foundation/services/IRewardsService.h"
#include "game/foundation/services/MultiplierService.h"

namespace Game {

class RewardsService : public IRewardsService {
public:
    RewardsService(GameModel& model, const MultiplierService& multipliers) : _model(model), _multipliers(multipliers) {}

    int64_t GetDefaultLevelRewards() const override {
        // Nothing is cached, so the result follows the squad and gem counter at the moment of the
        // call; 1.5 times 7 gems gives 10.
        return qv::SaturatingCast<int64_t>(_multipliers.GetTargetMultiplier() * static_cast<float>(_model.GemsCounter));
    }
    int GetMultiplier() const override { return 2; }
    WinPopupData GetWinPopupData() const override {
        return {_model.LevelNumber(), _model.LevelType, static_cast<float>(GetMultiplier()), GetDefaultLevelRewards(),
                _model.IsAdsAvailable()};
    }

private:
    GameModel& _model;
    const MultiplierService& _multipliers;
};

}  // namespace Game
