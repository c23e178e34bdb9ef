#pragma once
// The "AdLoader" popup covers the wait for a rewarded video that is not ready yet. The rewarded-video
// service opens it over whatever is open, with the request; once a video is ready the popup makes the
// request again with the caller's own callback (so the caller hears the video's answer) and vanishes at once.
// Cancelled, it closes with its animation and the caller never hears back.
//
//     popups.ShowPopupAdditive("AdLoader", AdLoaderPopupData{trigger, callback, placement});
#include "framework/popups/BasePopupController.h"
#include "game/services/ads/AdLoaderPopupData.h"
#include "game/services/ads/IRewardedVideoService.h"
#include "game/ui/popups/AdLoaderPopupView.h"

#include <memory>

namespace Game {

class AdLoaderPopupController : public Zelmo::BasePopupController<AdLoaderPopupData> {
public:
    AdLoaderPopupController(AdLoaderPopupView& view, IRewardedVideoService& rewardedVideoService);

protected:
    void OnPopupShown(AdLoaderPopupData data) override;

private:
    static qv::Routine WaitForVideo(AdLoaderPopupController* self);
    void OnCancelClicked();

    AdLoaderPopupView& _view;
    IRewardedVideoService& _rewardedVideoService;
    AdLoaderPopupData _popupData;
    std::shared_ptr<Zelmo::ZelmoRoutine> _waiting;
};

}  // namespace Game
