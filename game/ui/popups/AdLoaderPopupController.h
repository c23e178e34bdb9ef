#pragma once
// The "AdLoader" popup covers the wait for a rewarded video that is not ready yet. The rewarded-video
// service opens it over whatever is open, with the request; once a video is ready the popup makes the
// request again with the caller's own callback (so the caller hears the video's answer) and vanishes at once.
// Cancelled, it closes with its animation and the caller never hears back.
//
//     popups.ShowPopupAdditive("AdLoader", std::make_shared<AdLoaderPopupData>(AdLoaderPopupData{trigger, callback, placement}));
//
// While it waits, the request it holds may be replaced by the service (a later caller); the retry makes the
// request as it stands then.
#include "framework/popups/BasePopupController.h"
#include "game/services/ads/AdLoaderPopupData.h"
#include "game/services/ads/IRewardedVideoService.h"
#include "game/ui/popups/AdLoaderPopupView.h"

#include <memory>

namespace Game {

class AdLoaderPopupController : public Zelmo::BasePopupController<AdLoaderRequest> {
public:
    AdLoaderPopupController(AdLoaderPopupView& view, IRewardedVideoService& rewardedVideoService);

protected:
    void OnPopupShown(AdLoaderRequest data) override;
    void OnPopupHidden() override;

private:
    static qv::Routine WaitForVideo(AdLoaderPopupController* self);
    void OnCancelClicked();

    AdLoaderPopupView& _view;
    IRewardedVideoService& _rewardedVideoService;
    AdLoaderRequest _request;
    std::shared_ptr<Zelmo::ZelmoRoutine> _waiting;
};

}  // namespace Game
