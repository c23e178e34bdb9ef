#pragma once
// Events of the daily word. None crosses contexts.
#include "framework/core/ZelmoEvent.h"

#include <cstdint>

namespace Game {

struct WordsEvents {
    /// Whole seconds left of the current word, sent by the word's timer when the number changes.
    static inline const Zelmo::ZelmoEvent<int32_t> TimerTick;
    /// A new word has begun (the old one's time was up, or the first word started).
    static inline const Zelmo::ZelmoEvent<> TimerReset;
    /// The hero picked up the word's letter on the track.
    static inline const Zelmo::ZelmoEvent<> LetterCollected;
    /// The word's reward was a hat, and it has been claimed.
    static inline const Zelmo::ZelmoEvent<> SkinTaken;
};

}  // namespace Game
