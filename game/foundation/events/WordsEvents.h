#pragma once
// Events of the daily word. None crosses contexts.
#include "framework/core/ZelmoEvent.h"

namespace Game {

struct WordsEvents {
    /// The hero picked up the word's letter on the track.
    static inline const Zelmo::ZelmoEvent<> LetterCollected;
    /// The word's reward was a hat, and it has been claimed.
    static inline const Zelmo::ZelmoEvent<> SkinTaken;
};

}  // namespace Game
