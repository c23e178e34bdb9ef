#pragma once
// Interstitials: a full-screen advertisement between levels, awaited until it is gone.
//
//     co_await interstitials.ShowInterstitialAsync(InterstitialPlacementType::LevelComplete);
//
// The task completes once the interstitial has closed or failed; when none can be shown (advertising not
// started, none ready, advertisements bought away, the editor) it completes on the next tick.
#include "engine/routines/Task.h"
#include "game/services/ads/RewardedVideoTrigger.h"

namespace Game {

class IInterstitialService {
public:
    virtual ~IInterstitialService() = default;
    virtual qv::Task<void> ShowInterstitialAsync(InterstitialPlacementType placement) = 0;
};

}  // namespace Game
