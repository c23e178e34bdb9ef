/*
 * Steers audio advertisements with two flags: _isCapMode makes level starts alternate between
 * asking and skipping, and _isAdRequested tells Reset whether a request has been made since the
 * last stop.
 */
#include "game/services/audioads/AudioAdsController.h"

#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

AudioAdsController::AudioAdsController(GameModel& gameModel, qv::Camera& camera, qv::platform::AudioAds& audioAds,
                                       qv::platform::InWorldAdNetworks& networks)
    : _gameModel(gameModel), _audioAds(audioAds) {
    networks.Gadsme().SetCamera(&camera);
    AddListener(LevelEvents::Started, {this, &AudioAdsController::OnLevelStarted});
    AddListener(LevelEvents::Restart, {this, &AudioAdsController::Reset});
    AddListener(LevelEvents::Loaded, {this, &AudioAdsController::Reset});
    AddListener(GameEvents::ShowInterstitial, {this, &AudioAdsController::Reset});
}

void AudioAdsController::OnLevelStarted() {
    if (!_gameModel.IsAdsAvailable()) return;
    if (_isCapMode) {
        _isCapMode = false;
        return;
    }
    _audioAds.PlaySkippable(true, SkipCountdown);
    _isAdRequested = true;
    _isCapMode = true;
}

void AudioAdsController::Reset() {
    // Several of the signals bound to Reset can follow one request, and only the first reaches
    // Stop. _isCapMode is left alone, so restarting a level does not earn a new request: the next
    // start still skips.
    if (!_isAdRequested) return;
    _isAdRequested = false;
    _audioAds.Stop();
}

}  // namespace Game
