/*
 * Plays out advertising with routines on the world's scheduler. Each show request logs itself and
 * starts a routine that waits a tick, checks readiness, puts up a card or strip through the
 * overlay and, for videos and interstitials, reports the outcome. StartUp runs from construction
 * and sets _started; until then videos and interstitials fail, while a wanted banner is remembered
 * in _bannerWanted. A video requested while another plays is refused, whereas an interstitial
 * waits for the showing flag to clear.
 */
#include "platform/LocalAdvertising.h"

#include "engine/math/Math.h"
#include "engine/scene/World.h"

#include <cmath>
#include <fmt/format.h>

namespace qv::platform {

LocalAdvertising::LocalAdvertising(World& world, ServiceOverlay& overlay, ServiceLog& log, const AdsConfig& config)
    : _world(world), _overlay(overlay), _log(log), _config(config) {
    Keep(_world.Routines().Start(StartUp(), nullptr, "ads.startUp"));
}

LocalAdvertising::~LocalAdvertising() {
    // Routines stop first because they use this object's members and must not resume once it is
    // gone.
    for (auto& routine : _routines) routine.Stop();
    _overlay.Close(_videoCard);
    _overlay.Close(_interstitialCard);
    _overlay.Close(_banner);
}

void LocalAdvertising::Keep(RoutineHandle handle) {
    // Finished handles are dropped at each new start, so the list follows the routines still
    // running rather than the requests made.
    std::erase_if(_routines, [](const RoutineHandle& r) { return !r.IsRunning(); });
    if (handle.IsRunning()) _routines.push_back(std::move(handle));
}

Routine LocalAdvertising::StartUp() {
    co_await RealSeconds(_config.initializeDelaySeconds);
    co_await Until([this] { return _config.initialized; });
    // Set before the signal, so subscribers that ask about readiness find the mediation started.
    _started = true;
    _log.Write("ads", "Initialized");
    onInitialized.Emit();
    // Banner routines that ran during start-up ended without showing anything, so a new one is
    // needed. It takes the current generation without raising it, so a HideBanner before its next
    // tick still cancels it.
    if (_bannerWanted && !_banner) Keep(_world.Routines().Start(PutUpBanner("default", _bannerGeneration)));
}

void LocalAdvertising::ShowRewarded(std::string placement, std::function<void(bool)> done) {
    _log.Write("ads", "ShowRewarded", Json(Json::ObjectType{{"placement", Json(placement)}}));
    Keep(_world.Routines().Start(PlayVideo(std::move(done)), nullptr, "ads.rewarded"));
}

Routine LocalAdvertising::PlayVideo(std::function<void(bool)> done) {
    // The answer never comes inside the request: a caller may still be setting up what the callback reads.
    co_await NextTick();
    if (!IsRewardedReady() || _config.failToShow) {
        _log.Write("ads", "RewardedAnswered", Json(Json::ObjectType{{"earned", Json(false)}}));
        if (done) done(false);
        co_return;
    }
    _videoShowing = true;
    // The click handler holds its own share of the flag, so it does not depend on this routine's
    // frame staying alive.
    auto closing = std::make_shared<Closing>();
    const double seconds = _config.videoSeconds;
    _videoCard = _overlay.ShowCard("VideoCard", "Rewarded video", "", "VideoClose", "Close");
    _videoCard.primary->onClick.Subscribe(*_videoCard.primary, [closing] { closing->closed = true; });
    const double end = _world.GetClock().UnscaledTimeSeconds() + seconds;
    bool earned = false;
    while (true) {
        // Time is tested before the button, so a click noticed on the tick the time runs out still
        // earns the reward.
        const double left = end - _world.GetClock().UnscaledTimeSeconds();
        if (left <= 0) {
            earned = true;
            break;
        }
        if (closing->closed || !_videoCard) break;
        // Rounding up keeps the count above 0 while time is left: 4.2 s shows 5, and 0.3 s shows
        // 1.
        if (_videoCard.body)
            _videoCard.body->SetText(fmt::format("Reward in {} s\nClosing now earns nothing", SaturatingCast<int>(std::ceil(left))));
        co_await NextTick();
    }
    _overlay.Close(_videoCard);
    _videoCard = {};
    // Cleared before the callback, so IsRewardedReady asked inside it no longer counts this video
    // as playing.
    _videoShowing = false;
    _log.Write("ads", "RewardedAnswered", Json(Json::ObjectType{{"earned", Json(earned)}}));
    if (done) done(earned);
}

void LocalAdvertising::ShowInterstitial(std::string placement) {
    _log.Write("ads", "ShowInterstitial", Json(Json::ObjectType{{"placement", Json(placement)}}));
    Keep(_world.Routines().Start(PlayInterstitial(std::move(placement)), nullptr, "ads.interstitial"));
}

Routine LocalAdvertising::PlayInterstitial(std::string placement) {
    co_await NextTick();
    // IsInterstitialReady ignores an interstitial already showing, so the wait has to be here.
    // Readiness and failToShow are read after it, as they stand then.
    if (_interstitialShowing) co_await Until([this] { return !_interstitialShowing; });
    if (!IsInterstitialReady()) {
        _log.Write("ads", "InterstitialFailedToLoad", Json(Json::ObjectType{{"placement", Json(placement)}}));
        onInterstitialFailedToLoad.Emit();
        co_return;
    }
    if (_config.failToShow) {
        _log.Write("ads", "InterstitialFailedToDisplay", Json(Json::ObjectType{{"placement", Json(placement)}}));
        onInterstitialFailedToDisplay.Emit();
        co_return;
    }
    _interstitialShowing = true;
    auto closing = std::make_shared<Closing>();
    _interstitialCard = _overlay.ShowCard("InterstitialCard", "Interstitial", "Placement: " + placement,
                                          "InterstitialClose", "Close");
    _interstitialCard.primary->onClick.Subscribe(*_interstitialCard.primary, [closing] { closing->closed = true; });
    const double end = _world.GetClock().UnscaledTimeSeconds() + _config.interstitialSeconds;
    // Waiting comes before testing, so even an interstitialSeconds of 0 leaves the card up for a
    // tick.
    do co_await NextTick();
    while (!closing->closed && _interstitialCard && _world.GetClock().UnscaledTimeSeconds() < end);
    _overlay.Close(_interstitialCard);
    _interstitialCard = {};
    _interstitialShowing = false;
    _log.Write("ads", "InterstitialClosed", Json(Json::ObjectType{{"placement", Json(placement)}}));
    onInterstitialClosed.Emit();
}

void LocalAdvertising::ShowBanner(std::string placement) {
    _log.Write("ads", "ShowBanner", Json(Json::ObjectType{{"placement", Json(placement)}}));
    if (_bannerWanted) return;
    _bannerWanted = true;
    // The generation ties a routine to its request. From a fresh start, show, hide and show within
    // one tick count 1, 2, 3: the first routine carries 1, finds 3 and stops, although
    // _bannerWanted is true again, so the second placement is the one shown.
    Keep(_world.Routines().Start(PutUpBanner(std::move(placement), ++_bannerGeneration), nullptr, "ads.banner"));
}

Routine LocalAdvertising::PutUpBanner(std::string placement, uint64_t generation) {
    co_await NextTick();
    // A hide in between, or a mediation still starting (the start-up puts it up later), shows nothing now.
    if (generation != _bannerGeneration || !_bannerWanted || _banner || !IsInitialized()) co_return;
    if (!_config.bannerReady) {
        _log.Write("ads", "BannerFailedToLoad", Json(Json::ObjectType{{"placement", Json(placement)}}));
        co_return;
    }
    _banner = _overlay.ShowBanner("AD - banner placeholder (" + placement + ")");
}

void LocalAdvertising::HideBanner() {
    _log.Write("ads", "HideBanner");
    _bannerWanted = false;
    ++_bannerGeneration;
    _overlay.Close(_banner);
    _banner = {};
}

}  // namespace qv::platform
