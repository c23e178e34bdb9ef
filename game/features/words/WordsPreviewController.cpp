/*
 * At each level load, compares the model's letter count with the one last shown and slides the
 * strip in when it has changed. _savedWord and _savedLetterIndex remember what the strip last
 * displayed. The routine that moves the strip is held in _routine and stopped before another
 * begins. _isShowed lets Hide run once per showing and lets Update sway the newest letter.
 */
#include "game/features/words/WordsPreviewController.h"

#include "engine/time/Clock.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "framework/core/ZelmoRoutine.h"
#include "framework/popups/PopupsEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/WordsEvents.h"

#include <cmath>

namespace Game {

WordsPreviewController::WordsPreviewController(WordsModel& model, WordsSettings& settings, WordsPreviewRootView& view,
                                               WordsService& service)
    : _model(model), _settings(settings), _view(view), _service(service) {
    AddListener(LevelEvents::Loaded, {this, &WordsPreviewController::OnLevelLoaded});
    AddListener(LevelEvents::Started, {this, &WordsPreviewController::Hide});
    AddListener(Zelmo::PopupsEvents::Show, Zelmo::Callback<>{this, &WordsPreviewController::Hide});
    AddListener(WordsEvents::TimerReset, {this, &WordsPreviewController::OnTimerReset});
}

void WordsPreviewController::OnInitialized() {
    // Letters saved in an earlier run count as already shown, so the first load does not slide the
    // strip in for them.
    _savedLetterIndex = _model.CurrentLetterIndex;
    _view.Owner().SetActive(false);
}

void WordsPreviewController::OnTimerReset() {
    // The new word gets boxes of its own at the next load, however long it is, and its first letter shows.
    _savedWord.clear();
    // The swaying box would otherwise keep its tilt into the new word.
    for (int k = 0; k < static_cast<int>(_view.LetterViews().size()); ++k) _view.RotateLetter(k, 0);
    // If the old word also stood at one letter, keeping that 1 would make the new word's first
    // letter look like no change.
    _savedLetterIndex = 0;
}

void WordsPreviewController::OnLevelLoaded() {
    StopStrip();
    const std::string& word = _service.CurrentWord();
    const int length = static_cast<int>(word.size());
    if (_savedWord != word) {
        _savedWord = word;
        _view.SetWord(word);
        // The bound on the boxes matters, because SetLetterActive logs an error for an index
        // outside them.
        for (int k = 0; k < length && k < static_cast<int>(_view.LetterViews().size()); ++k)
            _view.SetLetterActive(k, k < _model.CurrentLetterIndex);
        // There is one gap more than there are letters: SUN takes 3 * 100 + 4 * 20 = 380 units.
        _containerSize = length * LetterSize + (length + 1) * LettersSpacing;
        _view.SetContainerSize(_containerSize);
    }
    // Straightens the letter that swayed last time, while its index is still known.
    if (_savedLetterIndex > 0) _view.RotateLetter(_savedLetterIndex - 1, 0);
    const int32_t letters = _model.CurrentLetterIndex;
    if (letters == 0 || letters == _savedLetterIndex) return;
    _savedLetterIndex = letters;
    _view.SetProgress(length > 0 ? static_cast<float>(2 * letters - 3) / static_cast<float>(2 * length) : 0.0f);
    // Needed when the word is unchanged, as the loop above lights letters only on a rebuild.
    if (letters - 1 < static_cast<int>(_view.LetterViews().size())) _view.SetLetterActive(letters - 1, true);
    _routine = StartRoutine(ShowRoutine(this));
    _isShowed = true;
}

qv::Routine WordsPreviewController::ShowRoutine(WordsPreviewController* self) {
    self->_view.Owner().SetActive(true);
    co_await qv::Seconds(self->_settings.PreviewShowDelay);
    // The start is read rather than taken as 0, so a strip left part way in moves on from where it
    // stands.
    const float from = self->_view.ContainerPosition();
    co_await Zelmo::Tweener::TweenValue(from, -self->_containerSize, self->_settings.PreviewAnimationDuration,
                                        Zelmo::Easing::CubicOut, [self](float x) { self->_view.SetContainerPosition(x); });
    co_await qv::Seconds(self->_settings.PreviewShowTime);
    self->Hide();
}

void WordsPreviewController::Hide() {
    if (!_isShowed) return;
    // A slide still running would write the position against the exit tween, so it is stopped
    // first.
    StopStrip();
    _isShowed = false;
    _routine = StartRoutine(HideRoutine(this));
}

qv::Routine WordsPreviewController::HideRoutine(WordsPreviewController* self) {
    const float from = self->_view.ContainerPosition();
    co_await Zelmo::Tweener::TweenValue(from, 0, self->_settings.PreviewAnimationDuration, Zelmo::Easing::CubicInOut,
                                        [self](float x) { self->_view.SetContainerPosition(x); });
    // Made inactive only after the tween is back at 0, or the strip would vanish while still in
    // view.
    self->_view.Owner().SetActive(false);
}

void WordsPreviewController::StopStrip() {
    if (_routine) StopRoutine(_routine);
    _routine.reset();
}

void WordsPreviewController::Update(float) {
    if (!_isShowed || _savedLetterIndex <= 0) return;
    // The angle swings between minus and plus the amplitude. It follows the clock and not
    // deltaTime, so no phase has to be stored.
    const double phase = qv::Time::Now() * static_cast<double>(_settings.PreviewRotationSpeed);
    _view.RotateLetter(_savedLetterIndex - 1, _settings.PreviewRotationAmplitude * static_cast<float>(std::sin(phase)));
}

}  // namespace Game
