#pragma once
#include "engine/serialization/Record.h"

namespace Game {

/// The haptic patterns the game plays, lightest first.
QV_ENUM(VibrationType, Light, Normal, Medium, Heavy, Double, Triple, HeavyTriple);

}  // namespace Game
