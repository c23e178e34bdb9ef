/*
 * Turns clicks on a button into Success, at once or after a video that pays out, and its showings
 * into an impression event sent a frame later.
 */
#include "game/ui/buttons/CtaButtonController.h"

#include "game/foundation/events/GameEvents.h"

namespace Game {

CtaButtonController::CtaButtonController(ICtaButton& view, RewardedVideoTrigger trigger,
                                         IRewardedVideoService& rewardedVideoService)
    : _view(view), _rewardedVideoService(rewardedVideoService), _trigger(trigger) {
    _view.Clicked().AddListener({this, &CtaButtonController::OnButtonClicked});
    _view.Showed().AddListener({this, &CtaButtonController::OnButtonShowed});
}

void CtaButtonController::OnButtonClicked() {
    if (!_view.IsAdsEnabled()) {
        Success.Invoke();
        return;
    }
    _rewardedVideoService.ShowRewardedVideo(_trigger, {this, &CtaButtonController::OnVideoFinished});
}

void CtaButtonController::OnVideoFinished(bool earned) {
    if (earned) Success.Invoke();
}

void CtaButtonController::OnButtonShowed() {
    NextFrameCall([this, life = LifeToken()] {
        // The token is tested before the view, because the controller may be gone by the next
        // frame and its members with it.
        if (life.expired() || !_view.IsAdsEnabled()) return;
        // The trigger is read now, so a SetTrigger made in the frame of the showing still names
        // the right placement.
        DispatchEvent(GameEvents::RewardedButtonShowed, std::string(qv::EnumName(_trigger)));
    });
}

}  // namespace Game
