#pragma once
// Builds the daily word's views: its heads-up button (in the right column, under the tournament's), the
// "Words" popup, the strip that slides in after a level, and the letter template the track's letters are
// copied from. The popup's root and the strip start inactive.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/features/words/WordsButtonView.h"
#include "game/features/words/WordsLetterView.h"
#include "game/features/words/WordsPopupView.h"
#include "game/features/words/WordsPreviewRootView.h"
#include "game/foundation/settings/TemplateCatalog.h"

namespace Game {

struct WordsViews {
    WordsButtonView* Button = nullptr;
    WordsPopupView* Popup = nullptr;
    WordsPreviewRootView* Preview = nullptr;
};

WordsViews BuildWordsViews(qv::Scene& scene, qv::GameObject& headsUp, qv::GameObject* popups, qv::ui::SpriteLibrary& sprites);

/// The letter that stands on the track: a trigger, the letter's mesh (set per level) and its sparkle.
WordsLetterView& BuildWordsLetterTemplate(qv::Scene& scene, qv::GameObject* parent);
/// Registers the letter template under "Letter".
void RegisterWordsTemplates(TemplateCatalog& catalog);

}  // namespace Game
