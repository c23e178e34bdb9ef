#pragma once
// The frame counter in a corner of the screen: "FPS:58".
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game {

class FpsCounterView : public qv::Component {
public:
    void SetText(qv::ui::Text* text) { _fpsCounter = text; }
    void SetValue(int fps);
    std::string Shown() const;

private:
    qv::Handle<qv::ui::Text> _fpsCounter;
};

}  // namespace Game
