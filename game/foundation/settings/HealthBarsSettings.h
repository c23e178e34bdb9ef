#pragma once
// The health bars over fighting monsters.
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"
#include "game/foundation/settings/ColorGradientData.h"

namespace Game {

class HealthBarView;

struct HealthBarsSettings {
    Zelmo::Template<HealthBarView> Template;
    /// World units above a monster's head.
    float OffsetY = 0;
    /// World units above the boss's head.
    float BossOffsetY = 0;
    /// Fraction of the gap to the health closed each frame; 1 jumps, 0 never moves.
    float LerpSpeed = 0;
    /// Seconds of the fade in and out.
    float ShowTime = 0;
    /// Colour by fill, 0 empty to 1 full.
    ColorGradientData Gradient;
    /// Reference units.
    float DefaultWidth = 100;
    /// Reference units.
    float BossWidth = 175;
    QV_FIELDS(HealthBarsSettings, Template, OffsetY, BossOffsetY, LerpSpeed, ShowTime, Gradient, DefaultWidth, BossWidth);
};

}  // namespace Game
