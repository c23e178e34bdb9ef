#pragma once
// Interstitials through the advertising mediation (see IInterstitialService for the contract).
//
// Each shown interstitial is answered by one of the mediation's closed, failed-to-load or failed-to-display
// signals, in the order they were requested; each caller waits for its own answer. A request that shows
// nothing completes on the next tick and leaves the one on screen alone, so its caller keeps waiting under it.
//
// Lifetime: a singleton of the root context; it unsubscribes from the mediation when destroyed and lets its
// waiting callers go.
#include "game/foundation/models/GameModel.h"
#include "game/services/ads/IInterstitialService.h"
#include "platform/Advertising.h"

#include <deque>
#include <memory>

namespace Game {

class InterstitialService : public IInterstitialService {
public:
    InterstitialService(GameModel& model, qv::platform::Advertising& advertising);
    ~InterstitialService() override;
    InterstitialService(const InterstitialService&) = delete;
    InterstitialService& operator=(const InterstitialService&) = delete;

    qv::Task<void> ShowInterstitialAsync(InterstitialPlacementType placement) override;

    /// Whether an interstitial this service asked for is still on screen or waiting its turn.
    bool IsShowing() const { return !_showing.empty(); }

private:
    bool IsAvailable() const;
    void OnFailedToLoad() { OnHidden(); }
    void OnFailedToDisplay() { OnHidden(); }
    void OnHidden();

    GameModel& _model;
    qv::platform::Advertising& _advertising;
    std::deque<std::shared_ptr<bool>> _showing;  // one "done" flag a shown request, oldest first
    int _subscriptions[3] = {};
};

class EmptyInterstitialService : public IInterstitialService {
public:
    /// Shows nothing; completes on the next tick.
    qv::Task<void> ShowInterstitialAsync(InterstitialPlacementType placement) override;
};

}  // namespace Game
