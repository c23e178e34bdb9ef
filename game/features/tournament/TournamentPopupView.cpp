/*
 * Gives the leaderboard's controller access to the timer, the close button and the scroll area.
 * Each part is looked up through its handle at the moment of use, so a missing one makes the call
 * do nothing or return the top position.
 */
#include "game/features/tournament/TournamentPopupView.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Game {

void TournamentPopupView::SetParts(const Parts& parts) {
    _itemsContainer = parts.ItemsContainer;
    _countDownTimer = parts.CountDownTimer;
    _closeButton = parts.CloseButton;
    _scrollRect = parts.ScrollRect;
    if (parts.CloseButton) parts.CloseButton->Clicked().AddListener({this, &TournamentPopupView::OnCloseClicked});
}

void TournamentPopupView::OnCloseClicked() {
    // A click while the view is not interactable is dropped, not kept for later.
    if (IsInteractable()) CloseClicked.Invoke();
}

void TournamentPopupView::SetTimerValue(int64_t seconds) {
    if (Zelmo::CountDownTimer* timer = _countDownTimer.Get()) timer->SetTime(seconds);
}

float TournamentPopupView::GetContentPosition() const {
    const qv::ui::ScrollRect* scroll = _scrollRect.Get();
    return scroll ? scroll->NormalizedPosition().y : 1.0f;
}

void TournamentPopupView::SetContentPosition(float position) {
    // Only the vertical position changes; the horizontal one is passed back as it was.
    if (qv::ui::ScrollRect* scroll = _scrollRect.Get())
        scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, std::clamp(position, 0.0f, 1.0f)});
}

float TournamentPopupView::GetTargetPosition(const qv::ui::RectTransform& row, float offsetY) {
    qv::ui::ScrollRect* scroll = _scrollRect.Get();
    qv::ui::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return 1.0f;
    // Move the content so that the row stands offsetY below the area's top, read the position that gives,
    // and put the content back.
    const qv::Vec2 remembered = content->AnchoredPosition();
    // A row at y = -1320 with an offset of 200 needs the content at 1320 - 200 = 1120.
    scroll->SetContentPosition({remembered.x, -row.AnchoredPosition().y - offsetY});
    const float target = scroll->NormalizedPosition().y;
    scroll->SetContentPosition(remembered);
    // Only the lower bound is applied here; SetContentPosition() clamps both when the value is
    // used.
    return std::max(target, 0.0f);
}

}  // namespace Game
