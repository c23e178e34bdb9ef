#pragma once
// Multipliers from the upgrade level and the squad's power: the walls' range and the target the squad earns.
// All arithmetic is in float; "rounded to 0.1" is times 10, rounded half to even, over 10.
//
//     Game::MultiplierService multipliers(model, settings);
//     float wall = multipliers.GetMaxMultiplier();                   // the last wall
//     for (int i = 1; i < walls; ++i) wall = multipliers.GetPreviousMultiplier(wall);
//     bool blocks = FloatCompareExtensions::Greater(wall, multipliers.GetTargetMultiplier());
//
// Lifetime: holds the run model and the settings by reference; keeps no state.
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/UpgradesSettings.h"

namespace Game {

class MultiplierService {
public:
    MultiplierService(GameModel& model, const UpgradesSettings& settings) : _model(model), _settings(settings) {}

    static float RoundToTenth(float value);

    float GetMultiplierByLevel(int level) const;
    /// The best multiplier the current upgrade level can earn.
    float GetMaxTargetMultiplier() const { return GetMultiplierByLevel(_model.PowerLevel); }
    float GetMaxMultiplier() const;
    float GetMinMultiplier() const;
    /// The squad's effective power, 0 to the model's Power.
    float GetPower() const;
    /// On the step grid between the lowest wall and GetMaxTargetMultiplier.
    float GetTargetMultiplier() const;
    /// The wall before `multiplier`, rounded to 0.1 so that walls stepped down one by one land exactly on
    /// the grid the target uses, however many walls there are.
    float GetPreviousMultiplier(float multiplier) const { return RoundToTenth(multiplier - _settings.MultiplierStep); }

private:
    GameModel& _model;
    const UpgradesSettings& _settings;
};

}  // namespace Game
