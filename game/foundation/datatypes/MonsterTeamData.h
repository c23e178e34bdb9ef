#pragma once
// Monster records that travel as event payloads: an enemy, an enemy team, a squad monster to spawn, and the
// argument of the monster-unlock popup.
#include "engine/math/Math.h"
#include "game/foundation/datatypes/MonsterEnums.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace Game {

struct BadMonsterData {
    MonsterType Type = MonsterType::Unknown;
    MonsterSize Size = MonsterSize::Small;

    BadMonsterData() = default;
    BadMonsterData(MonsterType type, MonsterSize size) : Type(type), Size(size) {}
};

/// An enemy team of three, in slot order A, B, C.
struct BadMonstersTeamData {
    BadMonsterData MonsterA;
    BadMonsterData MonsterB;
    BadMonsterData MonsterC;

    BadMonstersTeamData() = default;
    /// Slot i of each list; throws std::invalid_argument for fewer than three entries.
    BadMonstersTeamData(std::span<const MonsterType> types, std::span<const MonsterSize> sizes) {
        if (types.size() < 3 || sizes.size() < 3)
            throw std::invalid_argument("BadMonstersTeamData: a team needs three types and three sizes");
        MonsterA = {types[0], sizes[0]};
        MonsterB = {types[1], sizes[1]};
        MonsterC = {types[2], sizes[2]};
    }

    bool Contains(MonsterType type) const { return MonsterA.Type == type || MonsterB.Type == type || MonsterC.Type == type; }
    std::array<MonsterType, 3> GetTypes() const { return {MonsterA.Type, MonsterB.Type, MonsterC.Type}; }
    std::array<MonsterSize, 3> GetSizes() const { return {MonsterA.Size, MonsterB.Size, MonsterC.Size}; }
};

/// A squad monster to spawn on the track, with the eggs that charge it.
struct MonsterSpawnData {
    MonsterType Type = MonsterType::Unknown;
    MonsterSize Size = MonsterSize::Small;
    qv::Vec3 Position{0};
    int32_t Capacity = 0;
};

/// Argument of the "MonsterUnlock" popup.
struct MonsterUnlockData {
    MonsterType Type = MonsterType::Unknown;
    bool IsFree = false;
};

}  // namespace Game
