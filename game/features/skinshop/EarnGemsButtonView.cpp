/*
 * Shows and hides the button with tweens, keeping the current one in _running so that a new call
 * replaces it. Show activates first and animates after; Hide animates first and deactivates at the
 * end.
 */
#include "game/features/skinshop/EarnGemsButtonView.h"

#include "engine/scene/GameObject.h"

namespace Game {

void EarnGemsButtonView::SetParts(Zelmo::Tween* showTween, Zelmo::Tween* hideTween, qv::GameObject* iconTransform,
                                  qv::ui::Text* rewardsText) {
    _showTween = showTween;
    _hideTween = hideTween;
    _iconTransform = iconTransform;
    _rewardsText = rewardsText;
}

void EarnGemsButtonView::Show() {
    Owner().SetActive(true);
    // Showing may have switched it off again (no video for this player).
    if (!Owner().ActiveInHierarchy()) return;
    // A hide still in progress must be stopped here, because its last step would deactivate the
    // button that has just been shown.
    _running.Stop();
    if (Zelmo::Tween* tween = _showTween.Get()) _running = StartRoutine(tween->AnimationRoutine());
}

void EarnGemsButtonView::Hide() {
    if (!Owner().ActiveSelf()) return;
    _running.Stop();
    // Under an inactive parent there is nothing to animate, so the button is switched off at once.
    if (!Owner().ActiveInHierarchy()) {
        Owner().SetActive(false);
        return;
    }
    _running = StartRoutine(HideSteps(this));
}

qv::Routine EarnGemsButtonView::HideSteps(EarnGemsButtonView* self) {
    // Without a hide tween the show tween is played backwards; with neither, the button is
    // deactivated straight away.
    if (Zelmo::Tween* tween = self->_hideTween.Get())
        co_await tween->AnimationRoutine();
    else if (Zelmo::Tween* show = self->_showTween.Get())
        co_await show->ReversedAnimationRoutine();
    self->Owner().SetActive(false);
}

void EarnGemsButtonView::SetRewards(const std::string& text) {
    if (auto* rewards = _rewardsText.Get()) rewards->SetText(text);
}

// Falls back to the button's own position when there is no icon, so callers get a usable point
// either way.
qv::Vec3 EarnGemsButtonView::GemsAnchor() const {
    if (auto* icon = _iconTransform.Get()) return icon->Position();
    return Owner().Position();
}

}  // namespace Game
