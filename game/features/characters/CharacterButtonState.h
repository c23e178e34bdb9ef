#pragma once
#include "engine/serialization/Record.h"

namespace Game {

/// How a character's card in the characters popups looks: won by videos, won by a feature, owned, worn.
QV_ENUM(CharacterButtonState, LockedForAds, LockedForFeature, Unlocked, Applied);

}  // namespace Game
