#pragma once
// The monsters collection popup.
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"

namespace Game {

class MonstersPopupItemView;

struct MonstersPopupSettings {
    Zelmo::Template<MonstersPopupItemView> ButtonPrefab;
    /// Seconds.
    float ScrollDuration = 0;
    /// Reference units.
    float ScrollOffsetY = 0;
    QV_FIELDS(MonstersPopupSettings, ButtonPrefab, ScrollDuration, ScrollOffsetY);
};

}  // namespace Game
