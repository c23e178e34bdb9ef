#include "game/services/rateus/BaseRateUsController.h"

#include "game/foundation/core/App.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

BaseRateUsController::BaseRateUsController(GameModel& model, RateUsSettings& settings, qv::platform::Network& network)
    : _model(model), _settings(settings), _network(network) {
    AddListener(LevelEvents::Loaded, {this, &BaseRateUsController::OnLevelLoaded});
}

void BaseRateUsController::OnLevelLoaded() {
    if (!App::IsEditor() && _model.LevelNumber() == _settings.RequestOnLevel && _network.IsReachable()) OnRateUsRequested();
}

RateUsAndroidController::RateUsAndroidController(GameModel& model, RateUsSettings& settings,
                                                 qv::platform::Network& network, qv::platform::StoreReview& reviewManager)
    : BaseRateUsController(model, settings, network), _reviewManager(reviewManager) {}

void RateUsAndroidController::OnRateUsRequested() {
    if (!App::IsReleaseVersion()) return;
    ++_requests;
    // The store tells nothing of the outcome; the prompt closes on its own.
    _reviewManager.RequestReview([] {});
}

}  // namespace Game
