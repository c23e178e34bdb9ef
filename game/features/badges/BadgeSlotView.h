#pragma once
// The label of a badge not yet earned, on its place in the badges popup: the gym level that earns it.
//
//     slot.SetLevelNumber("Level 12");   // shown as "LEVEL 12"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game {

class BadgeSlotView : public qv::Component {
public:
    void SetText(qv::ui::Text* text) { _levelText = text; }
    void SetLevelNumber(const std::string& text);
    std::string LevelText() const;

private:
    qv::Handle<qv::ui::Text> _levelText;
};

}  // namespace Game
