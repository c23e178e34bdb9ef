#pragma once
#include "game/foundation/Model.h"
