#pragma once
// The parent of the row of multiplier walls; WallsController makes the walls under it and moves it to the
// level's last arena.
#include "engine/scene/Component.h"

namespace Game {

class WallsView : public qv::Component {};

}  // namespace Game
