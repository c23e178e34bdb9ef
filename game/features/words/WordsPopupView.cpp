/*
 * Passes the controller's values to the popup's parts and turns button taps into two signals. Each
 * part is looked up through its handle when used, and a missing one is skipped. SetWord decides
 * which boxes are shown and what they say; SetLetterActive then lights them one at a time.
 */
#include "game/features/words/WordsPopupView.h"

namespace Game {

void WordsPopupView::SetParts(const Parts& parts) {
    // The old buttons are let go before their handles are replaced. Otherwise a button wired
    // earlier would go on calling this view.
    for (SimpleButton* old : {_claimButton.Get(), _closeButton.Get(), _screenButton.Get()})
        if (old) {
            // Both handlers are taken off each button, so the loop need not know which one it had.
            old->Clicked().RemoveListener({this, &WordsPopupView::OnClose});
            old->Clicked().RemoveListener({this, &WordsPopupView::OnClaim});
        }
    _collectLettersLabel = parts.CollectLettersLabel;
    _claimButton = parts.ClaimButton;
    _closeButton = parts.CloseButton;
    _screenButton = parts.ScreenButton;
    _timer = parts.Timer;
    _letterViews.assign(parts.LetterViews.begin(), parts.LetterViews.end());
    _lettersLayout = parts.LettersLayout;
    _progressBar = parts.ProgressBar;
    _prizeSkinImage = parts.PrizeSkinImage;
    _prizeGemsObject = parts.PrizeGemsObject;
    _prizeGemsText = parts.PrizeGemsText;
    _completedText = parts.CompletedText;
    if (auto* claim = _claimButton.Get()) claim->Clicked().AddListener({this, &WordsPopupView::OnClaim});
    if (auto* close = _closeButton.Get()) close->Clicked().AddListener({this, &WordsPopupView::OnClose});
    if (auto* screen = _screenButton.Get()) screen->Clicked().AddListener({this, &WordsPopupView::OnClose});
}

void WordsPopupView::OnClose() {
    if (IsInteractable()) CloseClicked.Invoke();
}

void WordsPopupView::OnClaim() {
    // A tap while the popup pops in or closes is not a claim: the prize is paid once.
    if (IsInteractable()) ClaimClicked.Invoke();
}

// Falls back to the popup's own position when the button is gone, so the claim still has a point
// to pass on with the gems.
qv::Vec3 WordsPopupView::ClaimButtonPosition() const {
    auto* button = _claimButton.Get();
    return button ? button->Owner().Position() : Owner().Position();
}

// One flag drives the collect caption and the claim button in opposite directions, so a single
// call switches the whole state.
void WordsPopupView::SetPrizeStateActive(bool active) {
    if (auto* label = _collectLettersLabel.Get()) label->SetActive(!active);
    if (auto* claim = _claimButton.Get()) claim->Owner().SetActive(active);
    if (auto* completed = _completedText.Get()) completed->Owner().SetActive(active);
}

void WordsPopupView::SetTimer(int64_t seconds) {
    if (auto* timer = _timer.Get()) timer->SetTime(seconds);
}

void WordsPopupView::SetTimerActive(bool active) {
    if (auto* timer = _timer.Get()) timer->Owner().SetActive(active);
}

// The lit state of a box carries over from the previous word, which is why Fill sets it for each
// letter afterwards. Letters beyond the last box are not shown: six letters on five boxes show the
// first five.
void WordsPopupView::SetWord(const std::string& word) {
    for (size_t i = 0; i < _letterViews.size(); ++i) {
        WordsUiLetterView* box = _letterViews[i].Get();
        if (!box) continue;
        const bool shown = i < word.size();
        box->Owner().SetActive(shown);
        if (shown) box->SetText(std::string(1, word[i]));
    }
    // Redrawn last, once it is settled which boxes are shown.
    if (auto* layout = _lettersLayout.Get()) layout->Redraw();
}

void WordsPopupView::SetLetterActive(int index, bool active) {
    // An index outside the boxes is passed over quietly, since Fill walks the word's length and
    // not the number of boxes.
    if (index < 0 || index >= static_cast<int>(_letterViews.size())) return;
    if (auto* box = _letterViews[static_cast<size_t>(index)].Get()) box->SetActiveState(active);
}

void WordsPopupView::SetProgress(float progress) {
    if (auto* bar = _progressBar.Get()) bar->SetFillAmount(progress);
}

float WordsPopupView::Progress() const {
    auto* bar = _progressBar.Get();
    return bar ? bar->FillAmount() : 0.0f;
}

// Both objects are set on each call, so switching to a skin also hides the gems.
void WordsPopupView::SetPrizeMode(WordsPrizeMode mode) {
    if (auto* gems = _prizeGemsObject.Get()) gems->SetActive(mode == WordsPrizeMode::Gems);
    if (auto* skin = _prizeSkinImage.Get()) skin->Owner().SetActive(mode == WordsPrizeMode::Skin);
}

void WordsPopupView::SetBestPrizeGems(int64_t amount, const Zelmo::LongFormatter& formatter) {
    if (auto* text = _prizeGemsText.Get()) text->SetText(formatter.Format(amount));
}

void WordsPopupView::SetBestPrizeSprite(std::shared_ptr<const qv::Image> sprite) {
    if (auto* image = _prizeSkinImage.Get()) image->SetSprite(qv::ui::Sprite(std::move(sprite)));
}

}  // namespace Game
