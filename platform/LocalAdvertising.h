#pragma once
// Advertising on this machine: a rewarded video is a full-screen card counting down `ads.videoSeconds` with
// a close button (closing early earns nothing), an interstitial is a card that closes itself after
// `ads.interstitialSeconds` or on its button, and the banner is a labelled strip at the bottom. Readiness,
// start-up delay and failures come from the shared AdsConfig, read live, so `service ads.rewardedReady false`
// takes effect on the next request. Times are unscaled: a paused game still counts a video down.
//
// Lifetime: must outlive nothing but itself; on destruction its routines stop and its cards close, and
// callbacks still pending are dropped.
#include "engine/routines/Routine.h"
#include "platform/Advertising.h"
#include "platform/ServiceLog.h"
#include "platform/ServiceOverlay.h"
#include "platform/ServicesConfig.h"

#include <memory>
#include <vector>

namespace qv::platform {

class LocalAdvertising final : public Advertising {
public:
    LocalAdvertising(World& world, ServiceOverlay& overlay, ServiceLog& log, const AdsConfig& config);
    ~LocalAdvertising() override;
    LocalAdvertising(const LocalAdvertising&) = delete;
    LocalAdvertising& operator=(const LocalAdvertising&) = delete;

    bool IsInitialized() const override { return _started && _config.initialized; }
    bool IsRewardedReady() const override { return IsInitialized() && _config.rewardedReady && !_videoShowing; }
    bool IsInterstitialReady() const override { return IsInitialized() && _config.interstitialReady; }
    void ShowRewarded(std::string placement, std::function<void(bool earned)> done) override;
    void ShowInterstitial(std::string placement) override;
    void ShowBanner(std::string placement) override;
    void HideBanner() override;
    bool IsBannerShown() const override { return static_cast<bool>(_banner); }

    /// The card on screen, if any (tests and scripts tap its buttons).
    const ServiceOverlay::Card& VideoCard() const { return _videoCard; }
    const ServiceOverlay::Card& InterstitialCard() const { return _interstitialCard; }

private:
    struct Closing {
        bool closed = false;
    };
    Routine StartUp();
    Routine PlayVideo(std::function<void(bool)> done);
    Routine PlayInterstitial(std::string placement);
    Routine PutUpBanner(std::string placement, uint64_t generation);
    void Keep(RoutineHandle handle);

    World& _world;
    ServiceOverlay& _overlay;
    ServiceLog& _log;
    const AdsConfig& _config;
    bool _started = false;
    bool _videoShowing = false;
    bool _interstitialShowing = false;
    bool _bannerWanted = false;
    uint64_t _bannerGeneration = 0;
    ServiceOverlay::Card _videoCard;
    ServiceOverlay::Card _interstitialCard;
    Handle<GameObject> _banner;
    std::vector<RoutineHandle> _routines;
};

}  // namespace qv::platform
