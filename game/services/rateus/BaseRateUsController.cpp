/*
 * Turns the load of one chosen level into a request for the store's review prompt. The base
 * controller filters the load event and leaves the request itself to its subclass; the Android one
 * starts a routine that waits on the store twice, first for its answer and then for the prompt to
 * close.
 */
#include "game/services/rateus/BaseRateUsController.h"

#include "game/foundation/core/App.h"
#include "game/foundation/events/LevelEvents.h"

#include <memory>

namespace Game {

BaseRateUsController::BaseRateUsController(GameModel& model, RateUsSettings& settings, qv::platform::Network& network)
    : _model(model), _settings(settings), _network(network) {
    AddListener(LevelEvents::Loaded, {this, &BaseRateUsController::OnLevelLoaded});
}

void BaseRateUsController::OnLevelLoaded() {
    // The level must match exactly: with RequestOnLevel at 5, a player who is offline on level 5
    // is not asked on level 6.
    if (!App::IsEditor() && _model.LevelNumber() == _settings.RequestOnLevel && _network.IsReachable()) OnRateUsRequested();
}

RateUsAndroidController::RateUsAndroidController(GameModel& model, RateUsSettings& settings,
                                                 qv::platform::Network& network, qv::platform::StoreReview& reviewManager)
    : BaseRateUsController(model, settings, network), _reviewManager(reviewManager) {}

void RateUsAndroidController::OnRateUsRequested() {
    if (!App::IsReleaseVersion()) return;
    // Counts the routines started, so a request the store refuses is counted too.
    ++_requests;
    StartRoutine(Review(this));
}

qv::Routine RateUsAndroidController::Review(RateUsAndroidController* self) {
    struct Answer {
        bool done = false;
        qv::platform::ReviewError error = qv::platform::ReviewError::NoError;
        qv::platform::ReviewInfo info;
    };
    // Shared with the callback, so a late answer still has somewhere to land if the routine has
    // ended first.
    auto answer = std::make_shared<Answer>();
    self->_reviewManager.RequestReviewFlow([answer](qv::platform::ReviewError error, qv::platform::ReviewInfo info) {
        *answer = {true, error, info};
    });
    co_await qv::Until([answer] { return answer->done; });
    if (answer->error != qv::platform::ReviewError::NoError) {
        // The store will not ask now; the next load of this level asks again.
        self->LogError(qv::EnumName(answer->error));
        co_return;
    }
    auto closed = std::make_shared<bool>(false);
    self->_reviewManager.LaunchReviewFlow(answer->info, [closed] { *closed = true; });
    co_await qv::Until([closed] { return *closed; });
    // The store tells nothing of the outcome: the player may or may not have rated.
}

}  // namespace Game
