#pragma once
// Rewarded videos through the advertising mediation (see IRewardedVideoService for the contract).
//
// One request is pending at a time: its callback sits in one slot, which is emptied before the callback is
// called, so a request made inside the callback is kept; each video's answer is matched to the request that
// showed it, so an earlier request's answer never reaches a later requester. When no video is ready the
// request is handed whole to the "AdLoader" popup (the slot is emptied), so cancelling the wait leaves
// nothing behind and the retry it makes pays exactly once. A request made while the popup waits replaces the
// one it holds: the earlier caller is dropped without a call, as with a pending video.
//
// Videos play whether or not advertisements were bought away: the player asks for them.
//
// Lifetime: a singleton of the root context; answers still due when it is destroyed are dropped.
#include "framework/popups/IPopupsManager.h"
#include "game/services/ads/AdLoaderPopupData.h"
#include "game/services/ads/IRewardedVideoService.h"
#include "platform/Advertising.h"

#include <cstdint>
#include <memory>

namespace Game {

class RewardedVideoService : public IRewardedVideoService {
public:
    static constexpr const char* AdLoaderPopup = "AdLoader";

    RewardedVideoService(Zelmo::IPopupsManager& popupsManager, qv::platform::Advertising& advertising);
    ~RewardedVideoService() override;
    RewardedVideoService(const RewardedVideoService&) = delete;
    RewardedVideoService& operator=(const RewardedVideoService&) = delete;

    void ShowRewardedVideo(RewardedVideoTrigger trigger, Zelmo::Callback<bool> callback) override;
    void ShowRewardedVideo(const std::string& trigger, Zelmo::Callback<bool> callback) override;
    bool IsVideoReady() const override;

    /// Whether a request waits for its video's answer.
    bool HasPendingRequest() const { return static_cast<bool>(_callback); }

private:
    void Request(RewardedVideoTrigger trigger, const std::string& placement, Zelmo::Callback<bool> callback);
    void Answer(uint64_t request, bool earned);

    Zelmo::IPopupsManager& _popupsManager;
    qv::platform::Advertising& _advertising;
    RewardedVideoTrigger _trigger = RewardedVideoTrigger::Unknown;
    Zelmo::Callback<bool> _callback;
    uint64_t _request = 0;  // the request whose video is showing
    AdLoaderRequest _loader;  // the request last handed to the "AdLoader" popup
    // Answers arrive through the provider, which may outlive this service.
    std::shared_ptr<RewardedVideoService*> _self = std::make_shared<RewardedVideoService*>(this);
};

}  // namespace Game
