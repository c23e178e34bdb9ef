#pragma once
// The creative caption: a line of text over the level, which the debug panel switches on and edits.
// It lives in memory only: every start of the game begins with the caption off.
#include "engine/serialization/Record.h"

#include <string>

namespace Game {

struct CreativeTextSettings {
    bool IsEnabled = false;
    std::string Text;
    QV_FIELDS(CreativeTextSettings, IsEnabled, Text);
};

}  // namespace Game
