#pragma once
// Gem prices of the power upgrade, and the base price from which meta features scale rewards and prices.
#include "game/foundation/services/MultiplierService.h"

#include <cstdint>

namespace Game {

class UpgradesService {
public:
    UpgradesService(GameModel& model, const UpgradesSettings& settings, const MultiplierService& multipliers)
        : _model(model), _settings(settings), _multipliers(multipliers), _rounding(settings.RoundingRule()),
          _formatter(settings.Formatter()) {}

    /// The level's multiplier times PowerPriceBase, truncated (saturating), then cut by the rounding rule.
    int64_t GetPowerPrice(int level) const;
    int64_t GetPowerPrice() const { return GetPowerPrice(_model.PowerLevel); }
    int64_t GetUpgradePrice(UpgradeType type) const { return type == UpgradeType::Power ? GetPowerPrice() : 0; }
    int64_t GetUpgradePrice(UpgradeType type, int level) const { return type == UpgradeType::Power ? GetPowerPrice(level) : 0; }
    int64_t GetBasePrice() const { return GetPowerPrice(); }
    int64_t GetBasePrice(int level) const { return GetPowerPrice(level); }
    /// Logs the price and multiplier of levels 1 to 100.
    void PrintValues() const;

private:
    GameModel& _model;
    const UpgradesSettings& _settings;
    const MultiplierService& _multipliers;
    Zelmo::LongRoundingRule _rounding;
    Zelmo::LongFormatter _formatter;
};

}  // namespace Game
