#pragma once
// Drives one rewarded-video button: a click succeeds at once when the button asks for no video, or plays a
// video and succeeds when it pays out; showing the button with its video on reports the offer's impression.
//
//     // in an owner's OnInitialized:
//     _ctaButtonController = &CreateController<CtaButtonController>(
//         Zelmo::Arguments{_view.CtaButton(), RewardedVideoTrigger::CoinsDoubled});
//     _ctaButtonController->Success.AddListener({this, &WinPopupController::OnVideoClaim});
//
// Stateless but for the trigger: it neither asks whether a video is ready nor disables the button while one
// plays; a failed or cancelled video raises nothing and the button can be clicked again. The impression waits
// one tick, so an owner that switches the video on or off in the tick it shows the button decides it.
//
// Lifetime: a child of its owner, disposed with it. A video's answer that arrives after the owner's popup has
// closed still raises Success; one that arrives after the controller is disposed is dropped.
#include "framework/core/Controller.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/ICtaButton.h"
#include "game/services/ads/IRewardedVideoService.h"
#include "game/services/ads/RewardedVideoTrigger.h"

namespace Game {

class CtaButtonController : public Zelmo::Controller {
public:
    CtaButtonController(ICtaButton& view, RewardedVideoTrigger trigger, IRewardedVideoService& rewardedVideoService);

    /// The placement of later clicks and impressions.
    void SetTrigger(RewardedVideoTrigger trigger) { _trigger = trigger; }
    RewardedVideoTrigger Trigger() const { return _trigger; }
    void InvokeSuccess() { Success.Invoke(); }

    /// Once per successful click.
    Zelmo::Signal<> Success;

private:
    void OnButtonClicked();
    void OnButtonShowed();
    void OnVideoFinished(bool earned);

    ICtaButton& _view;
    IRewardedVideoService& _rewardedVideoService;
    RewardedVideoTrigger _trigger;
};

}  // namespace Game
