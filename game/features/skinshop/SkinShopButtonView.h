#pragma once
// The heads-up button that opens the hat shop; its badge counts the hats on sale.
#include "game/foundation/components/CounterButtonView.h"

namespace Game {

class SkinShopButtonView : public CounterButtonView {};

}  // namespace Game
