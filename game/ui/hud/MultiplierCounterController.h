#pragma once
// The finale's multiplier badge. On regular and gym levels it shows at the first wall the kicked boss hits
// and jumps to each wall's multiplier with a pulse; on bonus levels it shows when the chest is reached and
// follows the target multiplier live while the power bar fills, pulsing once when the hero wins. The rays
// turn every frame while it is visible; a load, restart or completion hides it.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/foundation/settings/MultiplierCounterSettings.h"
#include "game/ui/hud/MultiplierCounterView.h"

#include <memory>

namespace Game {

class MultiplierCounterController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    MultiplierCounterController(MultiplierCounterView& view, GameModel& model, const MultiplierCounterSettings& settings,
                                MultiplierService& multipliers);
    void Update(float deltaTime) override;
    bool IsVisible() const { return _isVisible; }

private:
    void HideAtOnce();
    void HideAnimated();
    void OnMultiplierReached(const float& multiplier);
    void OnChestReached();
    void Pulse();
    static qv::Routine PulseRoutine(MultiplierCounterController* self);
    static qv::Routine LiveRoutine(MultiplierCounterController* self);

    MultiplierCounterView& _view;
    GameModel& _model;
    const MultiplierCounterSettings& _settings;
    MultiplierService& _multipliers;
    bool _isVisible = false;
    std::shared_ptr<Zelmo::ZelmoRoutine> _pulse;
};

}  // namespace Game
