#pragma once
// The strip that slides in from the right edge after a level in which a letter was collected: the word's
// letter boxes, the new one lit and swaying, and a progress bar under them.
//
//     strip.SetContainerSize(width);
//     strip.SetContainerPosition(-width);    // slid in; 0 is just off the right edge
//
// Lifetime: its parts are followed by checked handles.
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/features/words/WordsUiLetterView.h"

#include <string>
#include <vector>

namespace Game {

class WordsPreviewRootView : public qv::Component {
public:
    void SetParts(qv::ui::RectTransform* container, qv::ui::Image* progressBar, std::vector<WordsUiLetterView*> letterViews);
    /// What the strip slides over at the right edge (the words button, with its badge and countdown, which
    /// stand taller than the strip): it fades out over the strip's first `distance` units in, and back in
    /// as the strip leaves, so that none of it shows at the strip's edges.
    void SetCovered(qv::ui::CanvasGroup* covered, float distance);

    /// The strip's anchored X.
    float ContainerPosition() const;
    /// Moves the strip to anchored X `x`, keeping its Y.
    void SetContainerPosition(float x);
    void SetContainerSize(float width);
    void SetWord(const std::string& word);
    /// An index outside the boxes logs "Index out of range" and changes nothing.
    void SetLetterActive(int index, bool active);
    /// The box's roll, in degrees.
    void RotateLetter(int index, float angle);
    void SetProgress(float progress);

    qv::ui::RectTransform* Container() const { return _container.Get(); }
    const std::vector<qv::Handle<WordsUiLetterView>>& LetterViews() const { return _letterViews; }
    float Progress() const;

private:
    WordsUiLetterView* Box(int index) const;

    qv::Handle<qv::ui::RectTransform> _container;
    qv::Handle<qv::ui::CanvasGroup> _covered;
    float _coveredDistance = 0;
    qv::Handle<qv::ui::Image> _progressBar;
    std::vector<qv::Handle<WordsUiLetterView>> _letterViews;
};

}  // namespace Game
