#pragma once
// The argument of the "AdLoader" popup, which waits for a rewarded video on the player's behalf.
//
// The popup owns the request while it waits: when a video is ready it asks again with
// `ShowRewardedVideo(Placement, OnSuccess)` (the same placement the request was made with; `Trigger` is its
// value when it was made by trigger) and closes; cancelled, it drops `OnSuccess` without calling it.
//
// The request is shared with the rewarded-video service: while `IsWaiting` is set, a later request that finds
// no video ready is written over this one instead of being refused as a second popup, so only the last caller
// hears the video's answer.
#include "framework/signals/Callback.h"
#include "game/services/ads/RewardedVideoTrigger.h"

#include <memory>
#include <string>

namespace Game {

struct AdLoaderPopupData {
    RewardedVideoTrigger Trigger = RewardedVideoTrigger::Unknown;
    /// Whether the video paid out.
    Zelmo::Callback<bool> OnSuccess;
    std::string Placement;
    /// Set by the popup from its showing until it retries, is cancelled or closes.
    bool IsWaiting = false;
};

/// What the service hands to the popup.
using AdLoaderRequest = std::shared_ptr<AdLoaderPopupData>;

}  // namespace Game
