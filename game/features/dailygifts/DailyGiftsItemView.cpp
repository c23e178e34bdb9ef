/*
 * Drives one day card through handles to its parts, each checked before use, so a part that is
 * null or gone is skipped. SetParts only stores the parts; the looks stay as built until SetState
 * runs.
 */
#include "game/features/dailygifts/DailyGiftsItemView.h"

namespace Game {

void DailyGiftsItemView::SetParts(const Parts& parts) {
    _activeState = parts.ActiveState;
    _claimedState = parts.ClaimedState;
    _lockedState = parts.LockedState;
    _rewardsText = parts.RewardsText;
    _dayText = parts.DayText;
}

void DailyGiftsItemView::SetRewards(int64_t amount, const Zelmo::LongFormatter& formatter) {
    // The large gift's card is built without this text, so the call does nothing there.
    if (auto* text = _rewardsText.Get()) text->SetText(formatter.Format(amount));
}

void DailyGiftsItemView::SetState(DailyGiftsItemState state) {
    // Kept apart from the objects, so State answers even when a look is missing.
    _state = state;
    if (auto* active = _activeState.Get()) active->SetActive(state == DailyGiftsItemState::Active);
    if (auto* claimed = _claimedState.Get()) claimed->SetActive(state == DailyGiftsItemState::Claimed);
    if (auto* locked = _lockedState.Get()) locked->SetActive(state == DailyGiftsItemState::Locked);
}

void DailyGiftsItemView::SetDayText(const std::string& text) {
    if (auto* day = _dayText.Get()) day->SetText(text);
}

std::string DailyGiftsItemView::RewardsText() const {
    auto* text = _rewardsText.Get();
    // Returned as a copy, which stays valid after the label changes.
    return text ? std::string(text->GetText()) : std::string();
}

std::string DailyGiftsItemView::DayText() const {
    auto* text = _dayText.Get();
    return text ? std::string(text->GetText()) : std::string();
}

}  // namespace Game
