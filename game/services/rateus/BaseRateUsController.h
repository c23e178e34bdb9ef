#pragma once
// Asks the store for its review prompt when the chosen level loads, online and outside the editor. It asks
// on every load of that level (a retry too); how often the prompt really shows is the store's decision.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/RateUsSettings.h"
#include "platform/Network.h"
#include "platform/StoreReview.h"

namespace Game {

class BaseRateUsController : public Zelmo::Controller {
public:
    BaseRateUsController(GameModel& model, RateUsSettings& settings, qv::platform::Network& network);

protected:
    virtual void OnRateUsRequested() = 0;

private:
    void OnLevelLoaded();

    GameModel& _model;
    RateUsSettings& _settings;
    qv::platform::Network& _network;
};

/// Through the store's in-game review, in release builds only: asks the store whether it will prompt, then
/// lets it. A refusal is logged as an error naming why (its ReviewError) and nothing else happens.
class RateUsAndroidController final : public BaseRateUsController {
public:
    RateUsAndroidController(GameModel& model, RateUsSettings& settings, qv::platform::Network& network,
                            qv::platform::StoreReview& reviewManager);

    int RequestCount() const { return _requests; }

protected:
    void OnRateUsRequested() override;

private:
    static qv::Routine Review(RateUsAndroidController* self);

    qv::platform::StoreReview& _reviewManager;
    int _requests = 0;
};

/// Asks nothing: phones whose store the game does not reach.
class RateUsIosController final : public BaseRateUsController {
public:
    using BaseRateUsController::BaseRateUsController;

protected:
    void OnRateUsRequested() override {}
};

}  // namespace Game
