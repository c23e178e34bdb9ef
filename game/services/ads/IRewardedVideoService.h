#pragma once
// Rewarded videos: the player watches one and earns what the caller offers.
//
//     videos.ShowRewardedVideo(RewardedVideoTrigger::FreeUpgrade, {this, &UpgradeButtonController::OnVideo});
//     void OnVideo(bool earned) { if (earned) Upgrade(); }
//
// The callback is called at most once: true when the video paid out, false when it failed or was closed
// early, and false at once (inside the call) when the advertising has not started. When no video is ready,
// the "AdLoader" popup waits for one with the caller's callback; cancelled, it calls nothing. A new request
// replaces the callback of one still pending, which is then never called. A callback whose target has gone
// is not called.
#include "framework/signals/Callback.h"
#include "game/services/ads/RewardedVideoTrigger.h"

#include <string>

namespace Game {

class IRewardedVideoService {
public:
    virtual ~IRewardedVideoService() = default;
    virtual void ShowRewardedVideo(RewardedVideoTrigger trigger, Zelmo::Callback<bool> callback) = 0;
    /// A request by placement name (a hat's name, say), which has no trigger value.
    virtual void ShowRewardedVideo(const std::string& trigger, Zelmo::Callback<bool> callback) = 0;
    virtual bool IsVideoReady() const = 0;
};

}  // namespace Game
