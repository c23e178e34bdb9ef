#pragma once
// The level's name at the top of the heads-up display: "LEVEL 12", in capitals in every language.
//
//     view.SetText("Level 12");        // shows "LEVEL 12"
//
// Passive: the level number controller writes it and shows it. Lifetime: the text is a checked handle.
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/components/HidableObject.h"

#include <string>

namespace qv {
class GameObject;
}

namespace Game {

class LevelNumberView : public HidableObject {
public:
    void SetParts(qv::ui::Text* textField) { _textField = textField; }
    /// Writes the text in capitals.
    void SetText(const std::string& text);
    std::string Text() const;

private:
    qv::Handle<qv::ui::Text> _textField;
};

/// A ribbon at the top middle of `parent` (inside its safe area), hidden until its controller shows it.
LevelNumberView& BuildLevelNumberView(qv::GameObject& parent);

}  // namespace Game
