/*
 * Writes the timer and place to the button's parts, plays the star flights and passes clicks on as
 * Clicked. Parts are held by handles and checked before use, so a missing text or timer is
 * skipped.
 */
#include "game/features/tournament/TournamentButtonView.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {

void TournamentButtonView::SetParts(const Parts& parts) {
    _button = parts.Button;
    _timer = parts.Timer;
    _placeText = parts.PlaceText;
    // Emptied first, so that another call replaces the animations instead of adding to them.
    _starsAnimations.clear();
    for (Zelmo::TweenGroup* group : parts.StarsAnimations) _starsAnimations.emplace_back(group);
    if (parts.Button) parts.Button->Clicked().AddListener({this, &TournamentButtonView::OnClicked});
}

void TournamentButtonView::ResetView() {
    // A group knows its length only once it has started: one never played would rewind to its start.
    for (auto& group : _starsAnimations)
        if (group) {
            group->OnStartPlaying();
            group->RewindToEnd();
        }
}

void TournamentButtonView::SetTimerValue(int64_t seconds) {
    if (Zelmo::CountDownTimer* timer = _timer.Get()) timer->SetTime(seconds);
}

void TournamentButtonView::SetPlace(int place) {
    if (qv::ui::Text* text = _placeText.Get()) text->SetText(fmt::format("#{}", place));
}

qv::Routine TournamentButtonView::GetStarsAnimation(int index) {
    // This has to come before the clamp: an empty list would make last -1, and std::clamp needs a
    // lower bound not above the upper one.
    if (_starsAnimations.empty()) return {};
    const int last = static_cast<int>(_starsAnimations.size()) - 1;
    // With three animations, index 7 plays the one at 2 and index -1 the one at 0.
    Zelmo::TweenGroup* group = _starsAnimations[static_cast<size_t>(std::clamp(index, 0, last))].Get();
    if (!group) return {};
    return group->AnimationRoutine();
}

std::string TournamentButtonView::PlaceText() const { return _placeText ? _placeText->GetText() : std::string(); }

}  // namespace Game
