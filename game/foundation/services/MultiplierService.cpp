/*
 * Turns the upgrade level and the state of the squad into the multiplier range and the target
 * within it. The upgrade level sets the highest target, GetPower scales how much of it is reached,
 * and values are recomputed from the model on each call.
 */
#include "game/foundation/services/MultiplierService.h"

#include <algorithm>

namespace Game {

float MultiplierService::RoundToTenth(float value) {
    return static_cast<float>(qv::RoundToLong(value * 10.0f)) / 10.0f;
}

float MultiplierService::GetMultiplierByLevel(int level) const {
    return RoundToTenth(_settings.MinBaseMultiplier + _settings.MultiplierStep * static_cast<float>(level));
}

float MultiplierService::GetMaxMultiplier() const {
    return RoundToTenth(std::max(_settings.MaxBaseMultiplier(), GetMaxTargetMultiplier()));
}

// Derived from the maximum, so the whole range shifts upward once upgrades pass the configured
// base maximum.
float MultiplierService::GetMinMultiplier() const { return RoundToTenth(GetMaxMultiplier() - _settings.MultipliersLength()); }

float MultiplierService::GetPower() const {
    if (_model.IsCompanionMode()) {
        // Companion mode reads the first monster alone; without a model it has no power.
        if (_model.SquadMonsters.empty() || !_model.SquadMonsters.front() || !_model.SquadMonsters.front()->Model) return 0;
        switch (_model.SquadMonsters.front()->Size()) {
        case MonsterSize::Small: return _model.Power / 3.0f;
        case MonsterSize::Medium: return _model.Power * 0.6666667f;
        case MonsterSize::Large: return _model.Power;
        }
        return 0;
    }
    const auto alive = std::count_if(_model.SquadMonsters.begin(), _model.SquadMonsters.end(), [](const auto& monster) {
        return monster && monster->Model && monster->State() != MonsterState::DeadOnBattle;
    });
    // Losses scale power down evenly: two living monsters of three at power 0.9 give 0.6.
    return _model.Power * static_cast<float>(alive) / static_cast<float>(_model.MaxSquadSize());
}

float MultiplierService::GetTargetMultiplier() const {
    const float power = qv::Clamp01(GetPower());
    const float minimum = GetMinMultiplier();
    const float value = minimum + (GetMaxTargetMultiplier() - minimum) * power;
    const float steps = static_cast<float>(qv::RoundToLong(value / _settings.MultiplierStep));
    return RoundToTenth(steps * _settings.MultiplierStep);
}

}  // namespace Game
