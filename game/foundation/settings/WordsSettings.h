#pragma once
// The daily word's switch; the root context turns it on at start.
#include "engine/serialization/Record.h"

namespace Game {

struct WordsSettings {
    /// The daily word is bound only when set.
    bool IsEnabled = false;
    QV_FIELDS(WordsSettings, IsEnabled);
};

}  // namespace Game
