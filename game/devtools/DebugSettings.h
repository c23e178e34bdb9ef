#pragma once
// What a development run in the editor starts with, and the parts the debug panel is built of.
//
//     settings.Read<DebugSettings>();          // content/settings/DebugSettings.json
//     model.SetDebugLevel(debug.Level - 1);    // the editor seeding (DebugController)
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"

#include <cstdint>

namespace Game {

class Switcher;
class DebugSlider;

struct DebugSettings {
    /// The level the editor run plays, counted from 1.
    int32_t Level = 1;
    /// Eggs each run starts with.
    int32_t BallLevel = 0;
    int32_t PowerLevel = 1;
    int64_t GemsBalance = 0;
    int32_t UnlockedBadges = 0;
    /// Monsters of the unlock queue, from its start, that are unlocked; the first OwnedMonsters of them owned.
    int32_t UnlockedMonsters = 0;
    int32_t OwnedMonsters = 0;
    /// Common hats, from the first, that are unlocked; the first OwnedHats of them owned.
    int32_t UnlockedHats = 0;
    int32_t OwnedHats = 0;
    /// Characters, from the first, that are unlocked.
    int32_t OwnedCharacters = 0;
    /// Copied for each switch of the panel.
    Zelmo::Template<Switcher> SwitcherTemplate;
    /// A slider of the panel's kind, for panels that want more of them.
    Zelmo::Template<DebugSlider> SliderTemplate;
    QV_FIELDS(DebugSettings, Level, BallLevel, PowerLevel, GemsBalance, UnlockedBadges, UnlockedMonsters, OwnedMonsters,
              UnlockedHats, OwnedHats, OwnedCharacters, SwitcherTemplate, SliderTemplate);

    void Check(qv::RecordReader& reader) const;
};

}  // namespace Game
