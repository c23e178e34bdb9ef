#pragma once
// The argument of the "AdLoader" popup, which waits for a rewarded video on the player's behalf.
//
// The popup owns the request while it waits: when a video is ready it asks again with
// `ShowRewardedVideo(Placement, OnSuccess)` (the same placement the request was made with; `Trigger` is its
// value when it was made by trigger) and closes; cancelled, it drops `OnSuccess` without calling it.
#include "framework/signals/Callback.h"
#include "game/services/ads/RewardedVideoTrigger.h"

#include <string>

namespace Game {

struct AdLoaderPopupData {
    RewardedVideoTrigger Trigger = RewardedVideoTrigger::Unknown;
    /// Whether the video paid out.
    Zelmo::Callback<bool> OnSuccess;
    std::string Placement;
};

}  // namespace Game
