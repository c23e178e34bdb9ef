#pragma once
// Slides the word's strip in from the right edge on the load after a level in which a letter was collected,
// the new letter lit and swaying, and out again after PreviewShowTime; the start of a level or any popup
// sends it back out at once.
//
// When a new word begins the strip is rebuilt for it at the next load, even when the new word has as many
// letters as the old, and its first letter slides in like any other.
//
// Lifetime: created with the controller tree; the strip starts inactive.
#include "engine/routines/Routine.h"
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/features/words/WordsModel.h"
#include "game/features/words/WordsPreviewRootView.h"
#include "game/features/words/WordsService.h"

#include <memory>
#include <string>

namespace Zelmo {
class ZelmoRoutine;
}

namespace Game {

class WordsPreviewController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    /// Interface units of a box and of the gaps either side of each.
    static constexpr float LetterSize = 100;
    static constexpr float LettersSpacing = 20;

    WordsPreviewController(WordsModel& model, WordsSettings& settings, WordsPreviewRootView& view, WordsService& service);

    void OnInitialized() override;
    void Update(float deltaTime) override;
    bool IsShowed() const { return _isShowed; }
    float ContainerSize() const { return _containerSize; }

private:
    void OnLevelLoaded();
    void OnTimerReset();
    void Hide();
    void StopStrip();
    static qv::Routine ShowRoutine(WordsPreviewController* self);
    static qv::Routine HideRoutine(WordsPreviewController* self);

    WordsModel& _model;
    WordsSettings& _settings;
    WordsPreviewRootView& _view;
    WordsService& _service;
    int32_t _savedLetterIndex = 0;
    std::string _savedWord;
    bool _isShowed = false;
    float _containerSize = 0;
    std::shared_ptr<Zelmo::ZelmoRoutine> _routine;
};

}  // namespace Game
