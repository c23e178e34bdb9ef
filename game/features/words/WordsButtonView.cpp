/*
 * Passes the button's taps on as Clicked and switches between the countdown and the claim look,
 * skipping parts that are missing.
 */
#include "game/features/words/WordsButtonView.h"

namespace Game {

void WordsButtonView::SetParts(SimpleButton* button, qv::GameObject* indicator, qv::GameObject* claimLabel,
                               Zelmo::CountDownTimer* timer) {
    // Must run before _button is overwritten: afterwards the old button is out of reach and would
    // keep sending its taps here.
    if (auto* old = _button.Get()) old->Clicked().RemoveListener({this, &WordsButtonView::OnClicked});
    _button = button;
    _indicator = indicator;
    _claimLabel = claimLabel;
    _timer = timer;
    if (button) button->Clicked().AddListener({this, &WordsButtonView::OnClicked});
}

void WordsButtonView::SetPrizeStateActive(bool active) {
    if (auto* indicator = _indicator.Get()) indicator->SetActive(active);
    if (auto* claim = _claimLabel.Get()) claim->SetActive(active);
    if (auto* timer = _timer.Get()) timer->Owner().SetActive(!active);
}

void WordsButtonView::SetTimer(int64_t seconds) {
    if (auto* timer = _timer.Get()) timer->SetTime(seconds);
}

bool WordsButtonView::IsPrizeStateActive() const {
    auto* claim = _claimLabel.Get();
    // Read from the caption itself, not from a stored flag, so it is false without a caption.
    return claim && claim->ActiveSelf();
}

}  // namespace Game
