#pragma once
// The advertising mediation the game shows full-screen and banner advertisements through.
//
//     if (ads.IsRewardedReady()) ads.ShowRewarded("FreeUpgrade", [this](bool earned) { if (earned) Grant(); });
//     ads.onInterstitialClosed.Subscribe(owner, [this] { _showing = false; });
//     ads.ShowInterstitial("LevelComplete");
//
// Contract of every implementation: each request is answered on a later tick, never inside the call, and
// exactly once: a rewarded request by its callback, an interstitial by one of the three interstitial signals.
// Placements are the game's names ("FreeUpgrade", "LevelComplete", "default").
// Lifetime: callbacks may outlive nothing they capture beyond the service; the service lives for the run.
#include "engine/ui/UiSignal.h"

#include <functional>
#include <string>

namespace qv::platform {

class Advertising {
public:
    virtual ~Advertising() = default;

    /// The mediation has started; before that nothing is ready.
    virtual bool IsInitialized() const = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;

    /// Shows a rewarded video; `done(true)` when the player watched it through, `done(false)` otherwise
    /// (closed early, not ready, failed to show).
    virtual void ShowRewarded(std::string placement, std::function<void(bool earned)> done) = 0;
    /// Shows an interstitial; requests made while one shows wait their turn.
    virtual void ShowInterstitial(std::string placement) = 0;
    /// Shows the banner at the bottom of the screen until HideBanner; showing it twice shows one.
    virtual void ShowBanner(std::string placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShown() const = 0;

    /// Raised once, when the mediation has started.
    ui::UiSignal<> onInitialized;
    ui::UiSignal<> onInterstitialFailedToLoad;
    ui::UiSignal<> onInterstitialFailedToDisplay;
    ui::UiSignal<> onInterstitialClosed;
};

}  // namespace qv::platform
