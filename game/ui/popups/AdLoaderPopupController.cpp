#include "game/ui/popups/AdLoaderPopupController.h"

namespace Game {

AdLoaderPopupController::AdLoaderPopupController(AdLoaderPopupView& view, IRewardedVideoService& rewardedVideoService)
    : BasePopupController(view), _view(view), _rewardedVideoService(rewardedVideoService) {
    _view.CancelClicked.AddListener({this, &AdLoaderPopupController::OnCancelClicked});
}

void AdLoaderPopupController::OnPopupShown(AdLoaderRequest data) {
    _request = data ? std::move(data) : std::make_shared<AdLoaderPopupData>();
    _request->IsWaiting = true;
    _view.PlayShowAnimation();
    _waiting = StartRoutine(WaitForVideo(this));
}

void AdLoaderPopupController::OnPopupHidden() {
    if (_request) _request->IsWaiting = false;
    _request.reset();
}

qv::Routine AdLoaderPopupController::WaitForVideo(AdLoaderPopupController* self) {
    co_await qv::NextTick();
    while (self->IsPopupShown()) {
        if (self->_rewardedVideoService.IsVideoReady()) {
            // Hidden first: the request may open this popup again when the video is gone by then.
            AdLoaderPopupData data = *self->_request;
            self->_request->IsWaiting = false;
            self->HidePopup();
            if (!data.Placement.empty()) self->_rewardedVideoService.ShowRewardedVideo(data.Placement, data.OnSuccess);
            else self->_rewardedVideoService.ShowRewardedVideo(data.Trigger, data.OnSuccess);
            co_return;
        }
        co_await qv::NextTick();
    }
}

void AdLoaderPopupController::OnCancelClicked() {
    if (!IsPopupShown()) return;
    StopRoutine(_waiting);
    _waiting.reset();
    // Dropped now: neither this caller nor one that asks during the closing animation hears back.
    _request->IsWaiting = false;
    _request->OnSuccess = {};
    HidePopup(_view.HideRoutine());
}

}  // namespace Game
