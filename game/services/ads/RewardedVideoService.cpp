#include "game/services/ads/RewardedVideoService.h"

#include "game/services/ads/AdLoaderPopupData.h"

#include <utility>

namespace Game {

RewardedVideoService::RewardedVideoService(Zelmo::IPopupsManager& popupsManager, qv::platform::Advertising& advertising)
    : _popupsManager(popupsManager), _advertising(advertising) {}

RewardedVideoService::~RewardedVideoService() { *_self = nullptr; }

bool RewardedVideoService::IsVideoReady() const { return _advertising.IsRewardedReady(); }

void RewardedVideoService::ShowRewardedVideo(RewardedVideoTrigger trigger, Zelmo::Callback<bool> callback) {
    Request(trigger, std::string(qv::EnumName(trigger)), std::move(callback));
}

void RewardedVideoService::ShowRewardedVideo(const std::string& trigger, Zelmo::Callback<bool> callback) {
    Request(RewardedVideoTrigger::Unknown, trigger, std::move(callback));
}

void RewardedVideoService::Request(RewardedVideoTrigger trigger, const std::string& placement,
                                   Zelmo::Callback<bool> callback) {
    // A request still pending is dropped without a call; its video's answer will match nothing.
    _callback = std::move(callback);
    _trigger = trigger;
    const uint64_t request = ++_request;
    if (!_advertising.IsInitialized()) {
        Answer(request, false);
        return;
    }
    if (IsVideoReady()) {
        std::weak_ptr<RewardedVideoService*> self = _self;
        _advertising.ShowRewarded(placement, [self, request](bool earned) {
            if (auto alive = self.lock(); alive && *alive) (*alive)->Answer(request, earned);
        });
        return;
    }
    if (_loader && _loader->IsWaiting) {
        // The popup already waits: this request takes the place of the one it holds.
        _loader->Trigger = _trigger;
        _loader->OnSuccess = std::exchange(_callback, {});
        _loader->Placement = placement;
        return;
    }
    _loader = std::make_shared<AdLoaderPopupData>(AdLoaderPopupData{_trigger, std::exchange(_callback, {}), placement});
    _popupsManager.ShowPopupAdditive(AdLoaderPopup, _loader);
}

void RewardedVideoService::Answer(uint64_t request, bool earned) {
    if (request != _request || !_callback) return;
    // Emptied first: the callback may make the next request, which must survive it.
    Zelmo::Callback<bool> callback = std::exchange(_callback, {});
    callback(earned);
}

}  // namespace Game
