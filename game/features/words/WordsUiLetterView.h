#pragma once
// One letter box of the word in the popup or the strip: every label shows the same letter, and the collected
// look (a lit box) is an object of its own over the plain one.
//
//     box.SetText("S");
//     box.SetActiveState(true);     // lit: the letter was collected
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Game {

class WordsUiLetterView : public qv::Component {
public:
    void SetParts(std::vector<qv::ui::Text*> texts, qv::GameObject* activeState);

    void SetText(const std::string& text);
    void SetActiveState(bool active);
    bool IsActiveState() const;
    std::string Text() const;

private:
    std::vector<qv::Handle<qv::ui::Text>> _text;
    qv::Handle<qv::GameObject> _activeState;
};

}  // namespace Game
