#pragma once
// The authored level format: the track, and what stands on it, in the level's world space. The levels
// settings hold one ordered list of levels per level type; the level flow places each entry in this order:
// monster gates, evolution gates, chest gates, obstacles, spike strips, objects, then the two placeholders.
#include "engine/math/Math.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/datatypes/MonsterEnums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

/// The track's control points; the level view builds its spline from them.
struct SplineData {
    std::vector<qv::Vec3> Points;
    bool Closed = false;
};

struct SkinPlaceholderData {
    qv::Vec3 Position{0};
    qv::Quat Rotation = qv::IdentityQuat();
};

struct LetterPlaceholderData {
    qv::Vec3 Position{0};
    qv::Quat Rotation = qv::IdentityQuat();
};

struct MonsterGateLevelData {
    GateColor Color = GateColor::Orange;
    /// Which entry of the level's good-monster list the gate adds.
    Game::MonsterIndex MonsterIndex = MonsterIndex::First;
    Game::MonsterSize MonsterSize = MonsterSize::Small;
    qv::Vec3 Position{0};
    qv::Quat Rotation = qv::IdentityQuat();
    /// Eggs that charge the gate; 0 or less means the monsters settings' cost of that size.
    int32_t Capacity = 0;
};

struct EvoGateLevelData {
    EvoGateType Type = EvoGateType::Upgrade;
    qv::Vec3 Position{0};
    qv::Quat Rotation = qv::IdentityQuat();
    bool IsMovable = false;
    /// Energy that charges it.
    int32_t Capacity = 0;
};

struct ChestGateLevelData {
    qv::Vec3 Position{0};
    qv::Quat Rotation = qv::IdentityQuat();
    /// Keys needed.
    int32_t Capacity = 0;
    /// Gems it pays.
    int32_t Rewards = 0;
};

struct ObstacleLevelData {
    ObstacleType Type = ObstacleType::Unknown;
    qv::Vec3 Position{0};
    qv::Quat Rotation = qv::IdentityQuat();
    bool IsFlipped = false;
    bool IsInverted = false;
};

struct SpikesData {
    SpikesSize Size = SpikesSize::Small;
    qv::Vec3 Position{0};
    qv::Quat Rotation = qv::IdentityQuat();
};

struct ObjectLevelData {
    LevelObjectType Type = LevelObjectType::Unknown;
    qv::Vec3 Position{0};
    qv::Quat Rotation = qv::IdentityQuat();
};

struct LevelData {
    /// Shown by the authoring tools, which name every level "Level_{ID}".
    std::string Name;
    /// Played only on the first pass through its list.
    bool IsTutorial = false;
    /// Identity inside its list.
    int32_t ID = 0;
    /// Largest squad; the run model clamps it to 2..3.
    int32_t MaxSquadSize = 3;
    /// The sky and the road look of the level, by the name of an environment preset; empty takes the look of
    /// the level's type and index.
    std::string SkyLook;
    std::string RoadLook;
    SplineData Spline;
    SkinPlaceholderData SkinPlaceholder;
    LetterPlaceholderData LetterPlaceholder;
    std::vector<MonsterGateLevelData> Gates;
    std::vector<EvoGateLevelData> EvoGates;
    std::vector<ChestGateLevelData> ChestGates;
    std::vector<SpikesData> Spikes;
    std::vector<ObstacleLevelData> Obstacles;
    std::vector<ObjectLevelData> Objects;
};

}  // namespace Game
