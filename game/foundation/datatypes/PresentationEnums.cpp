/*
 * Converts animation triggers to text and back through one table, shifted by one because ANY is
 * -1.
 */
#include "game/foundation/datatypes/PresentationEnums.h"

#include <string>

namespace Game {

namespace {
// Order must follow the enumeration, starting at ANY; a swapped pair would silently rename
// triggers in both directions.
constexpr std::array<std::string_view, 14> kTriggerNames{"ANY",     "Unknown", "Idle",      "Running",   "Dying",
                                                         "Upgrade", "Winning", "Attack",    "BattleCry", "Flying",
                                                         "WallSmash", "Damage", "Happiness", "Posing"};
}  // namespace

std::string_view AnimationTriggerName(AnimationTrigger trigger) {
    // Running is 2, so its name sits at index 3.
    const int index = static_cast<int>(trigger) + 1;
    if (index < 0 || index >= static_cast<int>(kTriggerNames.size()))
        throw qv::RecordError("AnimationTrigger " + std::to_string(static_cast<int>(trigger)) + " has no name");
    return kTriggerNames[static_cast<size_t>(index)];
}

std::optional<AnimationTrigger> ParseAnimationTrigger(std::string_view name) {
    // The match is exact and case-sensitive: "Idle" at index 2 gives 1.
    for (size_t i = 0; i < kTriggerNames.size(); ++i)
        if (kTriggerNames[i] == name) return static_cast<AnimationTrigger>(static_cast<int>(i) - 1);
    return std::nullopt;
}

}  // namespace Game
