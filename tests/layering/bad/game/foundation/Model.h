#pragma once
#include <nlohmann/json.hpp>
#include "engine/scene/Bad.h"
