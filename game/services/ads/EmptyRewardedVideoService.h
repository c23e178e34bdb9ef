#pragma once
// Rewarded videos in builds without advertisements and in the editor: every request pays, 10 ms (real time)
// later, and then no video reads as ready for 3 s, so a waiting popup can be seen at work.
//
// Lifetime: answers still due when it is destroyed are dropped.
#include "game/services/ads/IRewardedVideoService.h"

#include <cstdint>
#include <memory>

namespace Game {

class EmptyRewardedVideoService : public IRewardedVideoService {
public:
    /// Milliseconds of real time before a request is answered.
    static constexpr int DelayMs = 10;
    /// Milliseconds of real time that no video is ready after a request.
    static constexpr int CooldownMs = 3000;

    EmptyRewardedVideoService();
    ~EmptyRewardedVideoService() override;
    EmptyRewardedVideoService(const EmptyRewardedVideoService&) = delete;
    EmptyRewardedVideoService& operator=(const EmptyRewardedVideoService&) = delete;

    void ShowRewardedVideo(RewardedVideoTrigger trigger, Zelmo::Callback<bool> callback) override;
    void ShowRewardedVideo(const std::string& trigger, Zelmo::Callback<bool> callback) override;
    bool IsVideoReady() const override { return _state->isVideoReady; }
    void SetVideoReady(bool ready) { _state->isVideoReady = ready; }

    struct State {
        bool isVideoReady = true;
        bool alive = true;
        uint64_t cooldown = 0;  // the latest cooldown: only it makes videos ready again
    };

private:
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Game
