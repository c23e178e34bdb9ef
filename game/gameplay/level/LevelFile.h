#pragma once
// The authored form of a level: a track of straight runs and quarter turns, and what stands on it placed by
// distance along the track and sideways offset, in rows and arcs. Reading checks the rules that keep a level
// playable and names the file, the field and the rule it breaks.
//
//     {
//       "Type": "Regular", "ID": 1, "Name": "First Steps", "SkyLook": "ClearMorning", "RoadLook": "ClearMorning",
//       "Track": [{"Direction": "None", "Distance": 60}, {"Direction": "Right", "Distance": 14},
//                 {"Direction": "None", "Distance": 90}],
//       "Gates": [{"Color": "Blue", "MonsterIndex": "First", "MonsterSize": "Small", "Distance": 30, "Offset": -1.5}],
//       "Pickups": [{"Type": "Ball", "Distance": 8, "Count": 6, "Step": 2},                      // a row
//                   {"Type": "Gem", "Distance": 40, "Count": 7, "Offset": -2, "ToOffset": 2, "Arc": 1}]   // an arc
//     }
//
//     LevelsSettings levels = ...;
//     LevelRules rules;
//     rules.Looks = LookNames(environmentSettings);      // the looks a level may name
//     LoadLevelFiles(assetsFolder / "levels", levels, rules);   // fills the lists; throws qv::RecordError on a broken rule
//
// Distances are metres from the start along the track's centre line; offsets metres to its right. The
// track is flat at y = 0, starts at the origin heading +z and must end in a straight run into the arena.
#include "engine/serialization/Record.h"
#include "engine/spline/Spline.h"
#include "game/foundation/datatypes/LevelData.h"
#include "game/foundation/settings/LevelsSettings.h"
#include "game/gameplay/track/TrackSegments.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Game {

struct LevelPlace {
    float Distance = 0;
    float Offset = 0;
    QV_FIELDS(LevelPlace, Distance, Offset);
};

struct LevelGateRecord {
    GateColor Color = GateColor::Orange;
    Game::MonsterIndex MonsterIndex = MonsterIndex::First;
    Game::MonsterSize MonsterSize = MonsterSize::Small;
    float Distance = 0;
    float Offset = 0;
    /// Eggs; 0 takes the cost of the monster's size.
    int32_t Capacity = 0;
    QV_FIELDS(LevelGateRecord, Color, MonsterIndex, MonsterSize, Distance, Offset, Capacity);
};

struct LevelEvoGateRecord {
    EvoGateType Type = EvoGateType::Upgrade;
    float Distance = 0;
    float Offset = 0;
    bool IsMovable = false;
    /// Energy that charges a chargeable gate; at least 1 for one.
    int32_t Capacity = 0;
    QV_FIELDS(LevelEvoGateRecord, Type, Distance, Offset, IsMovable, Capacity);
};

struct LevelChestGateRecord {
    float Distance = 0;
    float Offset = 0;
    /// Keys; at least 1.
    int32_t Capacity = 1;
    /// Gems; a multiple of 5.
    int32_t Rewards = 0;
    QV_FIELDS(LevelChestGateRecord, Distance, Offset, Capacity, Rewards);
};

struct LevelObstacleRecord {
    ObstacleType Type = ObstacleType::Unknown;
    float Distance = 0;
    float Offset = 0;
    bool IsFlipped = false;
    bool IsInverted = false;
    QV_FIELDS(LevelObstacleRecord, Type, Distance, Offset, IsFlipped, IsInverted);
};

struct LevelSpikesRecord {
    SpikesSize Size = SpikesSize::Small;
    float Distance = 0;
    float Offset = 0;
    QV_FIELDS(LevelSpikesRecord, Size, Distance, Offset);
};

/// `Count` objects from `Distance`, `Step` metres apart. Their offsets run from `Offset` to `ToOffset` (a
/// diagonal; the same offset when absent), bowed sideways by `Arc` metres at the middle (an arc).
struct LevelPickupRow {
    LevelObjectType Type = LevelObjectType::Unknown;
    float Distance = 0;
    int32_t Count = 1;
    float Step = 2;
    float Offset = 0;
    std::optional<float> ToOffset;
    float Arc = 0;
    QV_FIELDS(LevelPickupRow, Type, Distance, Count, Step, Offset, ToOffset, Arc);

    /// The place of object k, from 0.
    LevelPlace At(int k) const;
};

/// Distances that keep a level fair. Metres unless said otherwise.
struct LevelRules {
    /// Half the road's width, less a pick-up's or a gate's half width.
    float MaxOffset = 2.4f;
    /// The straight run the track ends with, into the arena.
    float MinArenaRun = 12;
    /// Free track after an evolution gate and before the track's end (the arena's trigger).
    float ImpactDistance = 6;
    /// No pick-up this near a monster waiting in its gate.
    float MonsterClearance = 1.6f;
    /// Chest gates pay while the hero runs: this much free track after one before an obstacle or the arena.
    float ChestClearance = 10;
    /// Monsters owned from the start: every gate's MonsterIndex must be below it.
    int FreeAmount = 3;
    /// The environment's looks that SkyLook and RoadLook may name; with none, a level may name no look.
    std::vector<std::string> Looks;
};

struct LevelFile {
    LevelType Type = LevelType::Regular;
    int32_t ID = 0;
    /// What the player and the level list call it.
    std::string Name;
    /// The level's one-line design idea ("a chest behind a risky row"), for whoever authors or tunes the levels.
    std::string Idea;
    bool IsTutorial = false;
    int32_t MaxSquadSize = 3;
    /// Names of environment looks; empty takes the look of the level's type and index.
    std::string SkyLook;
    std::string RoadLook;
    std::vector<Tracks::SegmentData> Track;
    std::vector<LevelGateRecord> Gates;
    std::vector<LevelEvoGateRecord> EvoGates;
    std::vector<LevelChestGateRecord> ChestGates;
    std::vector<LevelObstacleRecord> Obstacles;
    std::vector<LevelSpikesRecord> Spikes;
    std::vector<LevelPickupRow> Pickups;
    std::optional<LevelPlace> SkinPlaceholder;
    std::optional<LevelPlace> LetterPlaceholder;
    QV_FIELDS(LevelFile, Type, ID, Name, Idea, IsTutorial, MaxSquadSize, SkyLook, RoadLook, Track, Gates, EvoGates, ChestGates,
              Obstacles, Spikes, Pickups, SkinPlaceholder, LetterPlaceholder);

    /// The track as the level view builds it.
    qv::Spline BuildSpline() const;
    /// Fails through the reader, naming the field and the rule, when the level breaks one.
    void CheckRules(qv::RecordReader& reader, const LevelRules& rules) const;
    /// World positions and rotations along the track.
    LevelData ToLevelData() const;
};

/// Points of the track's centre line handed to LevelData::Spline (a dense line through the Bezier track).
std::vector<qv::Vec3> TrackLine(const std::vector<Tracks::SegmentData>& track);

/// Reads a level file and checks it; throws qv::RecordError naming the file, the field and the rule.
LevelFile ReadLevelFile(const std::filesystem::path& path, const LevelRules& rules = {});
/// Reads every .json file of the folder in name order into the list of its level type, then checks each
/// played list: it needs a non-tutorial level, and a count of them coprime to its loop step, so that the
/// loop visits every level. Throws qv::RecordError naming the folder or the file.
void LoadLevelFiles(const std::filesystem::path& folder, LevelsSettings& settings, const LevelRules& rules = {});

}  // namespace Game
