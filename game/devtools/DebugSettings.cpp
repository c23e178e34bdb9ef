/*
 * Checks the development settings against their lower bounds, reporting each breach under the
 * field's own name.
 */
#include "game/devtools/DebugSettings.h"

namespace Game {

void DebugSettings::Check(qv::RecordReader& reader) const {
    reader.Require(Level >= 1, "Level", "must be at least 1 (levels count from 1)");
    reader.Require(BallLevel >= 0, "BallLevel", "must be at least 0");
    reader.Require(PowerLevel >= 1, "PowerLevel", "must be at least 1");
    reader.Require(GemsBalance >= 0, "GemsBalance", "must be at least 0");
    // Only the first entry names std::pair: the list's element type is deduced from it, and the
    // braced entries convert to that type.
    for (auto [value, name] : {std::pair{UnlockedBadges, "UnlockedBadges"}, {UnlockedMonsters, "UnlockedMonsters"},
                               {OwnedMonsters, "OwnedMonsters"}, {UnlockedHats, "UnlockedHats"}, {OwnedHats, "OwnedHats"},
                               {OwnedCharacters, "OwnedCharacters"}})
        reader.Require(value >= 0, name, "must be at least 0");
}

}  // namespace Game
