#pragma once
// When the one-time offer may show: from its level on, while the hero stands idle between levels.
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/OneTimeOfferSettings.h"

namespace Game {

class OneTimeOfferStateProvider {
public:
    OneTimeOfferStateProvider(GameModel& model, OneTimeOfferSettings& settings) : _model(model), _settings(settings) {}

    bool IsPopupAvailable() const {
        return _model.LevelNumber() >= _settings.AvailableFromLevel && _model.HeroState == HeroState::Idle;
    }

private:
    GameModel& _model;
    OneTimeOfferSettings& _settings;
};

}  // namespace Game
