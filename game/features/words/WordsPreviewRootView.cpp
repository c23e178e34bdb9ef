/*
 * Applies the strip's position, width, letters and progress to its parts, skipping those that are
 * gone. Each X written also sets the fade of what the strip covers, so the slides need no second
 * animation for it. The controller reads the position back as the start of each slide.
 */
#include "game/features/words/WordsPreviewRootView.h"

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "framework/extensions/TransformExtensions.h"

namespace Game {

void WordsPreviewRootView::SetParts(qv::ui::RectTransform* container, qv::ui::Image* progressBar,
                                    std::vector<WordsUiLetterView*> letterViews) {
    _container = container;
    _progressBar = progressBar;
    _letterViews.assign(letterViews.begin(), letterViews.end());
}

float WordsPreviewRootView::ContainerPosition() const {
    auto* container = _container.Get();
    return container ? container->AnchoredPosition().x : 0.0f;
}

void WordsPreviewRootView::SetContainerPosition(float x) {
    if (auto* container = _container.Get()) container->SetAnchoredPosition({x, container->AnchoredPosition().y});
    // Sliding in means a negative X: with a distance of 100, -25 gives alpha 0.75, and -100 or
    // beyond gives 0. A distance of zero would divide by zero, so it leaves the alpha alone.
    if (auto* covered = _covered.Get(); covered && _coveredDistance > 0) covered->SetAlpha(1 - qv::Clamp01(-x / _coveredDistance));
}

// Only stores the pair; the alpha first changes at the next SetContainerPosition.
void WordsPreviewRootView::SetCovered(qv::ui::CanvasGroup* covered, float distance) {
    _covered = covered;
    _coveredDistance = distance;
}

void WordsPreviewRootView::SetContainerSize(float width) {
    if (auto* container = _container.Get()) container->SetSizeDelta({width, container->SizeDelta().y});
}

// Leaves the lit state and the roll of the boxes as they were, so the caller sets those itself.
void WordsPreviewRootView::SetWord(const std::string& word) {
    for (size_t i = 0; i < _letterViews.size(); ++i) {
        WordsUiLetterView* box = _letterViews[i].Get();
        if (!box) continue;
        const bool shown = i < word.size();
        box->Owner().SetActive(shown);
        if (shown) box->SetText(std::string(1, word[i]));
    }
}

// Null means either an index outside the boxes or a box that no longer exists.
WordsUiLetterView* WordsPreviewRootView::Box(int index) const {
    if (index < 0 || index >= static_cast<int>(_letterViews.size())) return nullptr;
    return _letterViews[static_cast<size_t>(index)].Get();
}

void WordsPreviewRootView::SetLetterActive(int index, bool active) {
    // Checked here as well as in Box, so that a bad index is logged while a vanished box is passed
    // over quietly.
    if (index < 0 || index >= static_cast<int>(_letterViews.size())) {
        qv::Log::Error("Index out of range");
        return;
    }
    if (WordsUiLetterView* box = Box(index)) box->SetActiveState(active);
}

void WordsPreviewRootView::RotateLetter(int index, float angle) {
    if (WordsUiLetterView* box = Box(index)) Zelmo::TransformExtensions::SetRotationZ(box->Owner(), angle);
}

void WordsPreviewRootView::SetProgress(float progress) {
    if (auto* bar = _progressBar.Get()) bar->SetFillAmount(progress);
}

float WordsPreviewRootView::Progress() const {
    auto* bar = _progressBar.Get();
    return bar ? bar->FillAmount() : 0.0f;
}

}  // namespace Game
