#pragma once
// The creative caption: one line of large type over the level, for recording a level without the interface.
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/components/HidableObject.h"

#include <string>

namespace Game {

class CreativeTextView : public HidableObject {
public:
    void SetTextField(qv::ui::Text* text) { _textField = text; }
    void SetText(const std::string& text);
    std::string Text() const;

private:
    qv::Handle<qv::ui::Text> _textField;
};

}  // namespace Game
