#pragma once
// The heads-up button that opens the characters popup; its badge counts the characters that can still be won.
#include "game/foundation/components/CounterButtonView.h"

namespace Game {

class CharactersButtonView : public CounterButtonView {};

}  // namespace Game
