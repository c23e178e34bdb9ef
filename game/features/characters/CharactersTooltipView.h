#pragma once
// The note over the characters popup that tells how to win a character whose feature is switched off.
// The whole note is a button: a tap on it (Clicked) hides it.
//
//     tooltip.SetTooltipText("Spell the daily word\\nto win this hero!");   // backslash-n breaks the line
//     tooltip.PlayShowAnimation();
//
// Lifetime: the parts are followed by checked handles; the signal is the view's own.
#include "engine/ui/Text.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"

#include <string>

namespace Game {

class CharactersTooltipView : public HidableObject {
public:
    void SetParts(SimpleButton* button, qv::ui::Text* text);

    Zelmo::Signal<> Clicked;

    /// Shows `text`, each two-character backslash-n made a line break.
    void SetTooltipText(const std::string& text);
    std::string TooltipText() const;

private:
    void OnClicked() { Clicked.Invoke(); }

    qv::Handle<SimpleButton> _button;
    qv::Handle<qv::ui::Text> _text;
};

}  // namespace Game
