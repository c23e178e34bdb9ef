/*
 * Simulates a rewarded video with two independent timers for each request, one paying the caller
 * and one restoring readiness. Both share the state by pointer, so they can outlast the service
 * and check the alive flag on waking.
 */
#include "game/services/ads/EmptyRewardedVideoService.h"

#include "framework/async/AsyncWaits.h"

namespace Game {

namespace {

qv::Task<void> Cooldown(std::shared_ptr<EmptyRewardedVideoService::State> state, uint64_t cooldown) {
    state->isVideoReady = false;
    co_await Zelmo::DelayUnscaled(EmptyRewardedVideoService::CooldownMs / 1000.0);
    // With requests at 0 s and 2 s, the first timer wakes at 3 s holding number 1 against 2 and
    // does nothing; the second restores readiness at 5 s.
    if (state->alive && state->cooldown == cooldown) state->isVideoReady = true;
}

qv::Task<void> Pay(std::shared_ptr<EmptyRewardedVideoService::State> state, Zelmo::Callback<bool> callback) {
    co_await Zelmo::DelayUnscaled(EmptyRewardedVideoService::DelayMs / 1000.0);
    if (state->alive) callback(true);
}

}  // namespace

EmptyRewardedVideoService::EmptyRewardedVideoService() = default;

EmptyRewardedVideoService::~EmptyRewardedVideoService() { _state->alive = false; }

void EmptyRewardedVideoService::ShowRewardedVideo(RewardedVideoTrigger trigger, Zelmo::Callback<bool> callback) {
    ShowRewardedVideo(std::string(qv::EnumName(trigger)), std::move(callback));
}

void EmptyRewardedVideoService::ShowRewardedVideo(const std::string&, Zelmo::Callback<bool> callback) {
    Zelmo::FireAndForget(Cooldown(_state, ++_state->cooldown));
    Zelmo::FireAndForget(Pay(_state, std::move(callback)));
}

}  // namespace Game
