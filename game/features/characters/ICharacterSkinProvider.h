#pragma once
// The prize interface lives with the foundation, where every feature that awards characters can reach it.
#include "game/foundation/utilities/ICharacterSkinProvider.h"
