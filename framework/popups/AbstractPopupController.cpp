/*
 * Closes popups, either at once or after an animation, with both ways meeting in HideInternal
 * between the OnHide and OnHidden signals.
 */
#include "framework/popups/AbstractPopupController.h"

#include "engine/scene/GameObject.h"

namespace Zelmo {

void AbstractPopupController::Request(std::any) { _state = PopupState::Requested; }

void AbstractPopupController::HidePopup() {
    OnHide.Invoke(_type);
    HideInternal();
    OnHidden.Invoke(_type);
}

void AbstractPopupController::HidePopup(qv::Routine animation) { StartRoutine(HideAfter(this, LifeToken(), std::move(animation))); }

qv::Routine AbstractPopupController::HideAfter(AbstractPopupController* self, std::weak_ptr<const void> life,
                                               qv::Routine animation) {
    self->OnHide.Invoke(self->_type);
    co_await animation;
    // The controller may be destroyed while the animation runs, so self must not be touched before
    // this check.
    if (life.expired()) co_return;
    // Closing stops this routine too; it runs on to its end, which raises OnHidden.
    self->HideInternal();
    self->OnHidden.Invoke(self->_type);
}

void AbstractPopupController::HideInternal() {
    StopAllRoutines();
    OnPopupHidden();
    if (qv::Component* view = _popupView.Get()) {
        view->Owner().StopAllRoutines();
        view->Owner().SetActive(false);
    }
    // Set before either caller raises OnHidden, so its listeners find the popup already closed.
    _state = PopupState::Closed;
}

}  // namespace Zelmo
