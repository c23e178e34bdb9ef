#pragma once
// Audio advertisements over the running level: every other level start (the 1st, 3rd, 5th of this run,
// counting only starts while advertisements are shown) asks for a skippable one with an image and a
// 5-second skip countdown; leaving, restarting the level or an interstitial about to show stops it.
// It also hands the game camera to the in-world network whose audio placements share the scene's camera,
// whatever the in-world mode is.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "engine/render/Camera.h"
#include "platform/AudioAds.h"
#include "platform/InWorldAds.h"

namespace Game {

class AudioAdsController final : public Zelmo::Controller {
public:
    /// Seconds before the player may skip the advertisement.
    static constexpr float SkipCountdown = 5;

    AudioAdsController(GameModel& gameModel, qv::Camera& camera, qv::platform::AudioAds& audioAds,
                       qv::platform::InWorldAdNetworks& networks);

    bool IsAdRequested() const { return _isAdRequested; }
    bool IsCapMode() const { return _isCapMode; }

private:
    void OnLevelStarted();
    void Reset();

    GameModel& _gameModel;
    qv::platform::AudioAds& _audioAds;
    bool _isAdRequested = false;
    bool _isCapMode = false;  // the last start asked for one, so the next skips
};

}  // namespace Game
