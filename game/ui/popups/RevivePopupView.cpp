/*
 * Runs the revive offer as a routine: the video button answers while the animator plays and is
 * switched off when it ends. Cancel clicks are passed on through the view's own signal.
 */
#include "game/ui/popups/RevivePopupView.h"

#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Game {

void RevivePopupView::SetParts(const Parts& parts) {
    // Unhooking the old button first keeps a repeated call with the same button from reporting
    // each click twice.
    if (auto* old = _buttonCancel.Get()) old->Clicked().RemoveListener({this, &RevivePopupView::OnCancelClicked});
    _animator = parts.Animator;
    _buttonRevive = parts.ButtonRevive;
    _buttonCancel = parts.ButtonCancel;
    if (parts.ButtonCancel) parts.ButtonCancel->Clicked().AddListener({this, &RevivePopupView::OnCancelClicked});
}

Game::CtaButton& RevivePopupView::CtaButton() const {
    auto* button = _buttonRevive.Get();
    if (!button) throw std::logic_error("RevivePopupView: no revive button was given");
    return *button;
}

float RevivePopupView::OfferDuration() const {
    auto* animator = _animator.Get();
    return animator ? animator->GetDuration() : 0;
}

qv::Routine RevivePopupView::ShowRoutine() {
    // The previous showing left the button off.
    if (auto* button = _buttonRevive.Get()) button->SetIsEnabled(true);
    Owner().SetActive(true);
    // Without an animator nothing is awaited, so the button goes off again at once.
    if (auto* animator = _animator.Get()) co_await animator->AnimationRoutine();
    if (auto* button = _buttonRevive.Get()) button->SetIsEnabled(false);
}

void RevivePopupView::SetButtonText(const std::string& text) {
    if (auto* button = _buttonRevive.Get()) button->SetText(text);
}

}  // namespace Game
