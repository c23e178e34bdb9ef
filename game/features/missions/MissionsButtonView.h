#pragma once
// The heads-up button that opens "Missions"; its badge counts the missions waiting to be claimed.
#include "game/foundation/components/CounterButtonView.h"

namespace Game {

class MissionsButtonView : public CounterButtonView {};

}  // namespace Game
