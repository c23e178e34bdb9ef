/*
 * Shows interstitials and suspends each caller until its own is answered. A shown request queues a
 * shared flag that its task polls; a mediation signal sets the oldest flag and removes it. The
 * empty variant just yields.
 */
#include "game/services/ads/InterstitialService.h"

#include "framework/async/AsyncWaits.h"
#include "game/foundation/core/App.h"

namespace Game {

namespace {

// Holds its own reference to the flag, which therefore outlives its removal from the queue and the
// service itself.
qv::Task<void> WaitUntilDone(std::shared_ptr<bool> done) {
    co_await Zelmo::WaitUntil([done] { return *done; });
}

}  // namespace

InterstitialService::InterstitialService(GameModel& model, qv::platform::Advertising& advertising)
    : _model(model), _advertising(advertising) {
    _subscriptions[0] = _advertising.onInterstitialFailedToLoad.Subscribe([this] { OnFailedToLoad(); });
    _subscriptions[1] = _advertising.onInterstitialFailedToDisplay.Subscribe([this] { OnFailedToDisplay(); });
    _subscriptions[2] = _advertising.onInterstitialClosed.Subscribe([this] { OnHidden(); });
}

InterstitialService::~InterstitialService() {
    _advertising.onInterstitialFailedToLoad.Unsubscribe(_subscriptions[0]);
    _advertising.onInterstitialFailedToDisplay.Unsubscribe(_subscriptions[1]);
    _advertising.onInterstitialClosed.Unsubscribe(_subscriptions[2]);
    // No signal can arrive after unsubscribing, so the remaining waiters are released here or they
    // would wait forever.
    for (auto& done : _showing) *done = true;
}

bool InterstitialService::IsAvailable() const {
    return _advertising.IsInitialized() && _model.IsAdsAvailable() && !App::IsEditor() && _advertising.IsInterstitialReady();
}

qv::Task<void> InterstitialService::ShowInterstitialAsync(InterstitialPlacementType placement) {
    if (!IsAvailable()) return Zelmo::Yield();
    auto done = std::make_shared<bool>(false);
    // Queued before the show call, so that a failure signalled from inside that call still finds
    // its entry.
    _showing.push_back(done);
    _advertising.ShowInterstitial(std::string(qv::EnumName(placement)));
    return WaitUntilDone(done);
}

void InterstitialService::OnHidden() {
    if (_showing.empty()) return;  // one that another part of the game showed
    *_showing.front() = true;
    _showing.pop_front();
}

qv::Task<void> EmptyInterstitialService::ShowInterstitialAsync(InterstitialPlacementType) { return Zelmo::Yield(); }

}  // namespace Game
