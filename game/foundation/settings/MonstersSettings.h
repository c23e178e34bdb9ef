#pragma once
// How monsters in play look, move and fight: the monster template, the per-type asset records, the squad's
// formation behind the hero, the fight line in the arena, health by size and the size-step effects.
//
//     auto settings = qv::ReadRecordFile<Game::MonstersSettings>(path);
//     settings.Initialize();                                        // builds the by-type table
//     const MonsterSettingsData& cat = settings.GetMonsterData(MonsterType::Cat);
//     SplinePosition slot = settings.GetSquadPosition(1, 3);        // second of three, relative to the hero
//
// Distances along the track and sideways offsets are world units; seconds are scaled time.
// Lifetime: read once with the other settings; MonsterTemplate ("Monster") is resolved from the monsters' builder.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"
#include "framework/animation/AnimationCurve.h"
#include "framework/core/Template.h"
#include "game/foundation/datatypes/MonsterEnums.h"
#include "game/foundation/datatypes/TrackData.h"
#include "game/foundation/settings/MonsterPreviewData.h"

#include <map>
#include <string>
#include <vector>

namespace Game {

class MonsterView;

/// One clip of an evolution: which animation it is, the clip's name in the model and its playback rate.
struct MonsterAnimationData {
    MonsterAnimationType Type = MonsterAnimationType::Idle;
    std::string Clip;
    /// Playback rate; 1 is authored speed. 0 freezes the clip, so an awaited clip would never end.
    float Speed = 1;
    QV_FIELDS(MonsterAnimationData, Type, Clip, Speed);
    void Check(qv::RecordReader& reader) const { reader.Require(Speed > 0, "Speed", "must be above 0"); }
};

/// One size of a monster: its baked model and its six clips.
struct MonsterEvolutionData {
    /// Model path under the assets folder, without extension ("models/creatures/Cat_Small").
    std::string Model;
    std::vector<MonsterAnimationData> Animations;
    QV_FIELDS(MonsterEvolutionData, Model, Animations);

    /// The first entry of that type; throws std::out_of_range naming the type when there is none.
    const MonsterAnimationData& GetAnimationData(MonsterAnimationType type) const;
    /// The standard record of a creature: model "models/creatures/<Type>_<Size>" and the six clips at speed 1.
    static MonsterEvolutionData Standard(MonsterType type, MonsterSize size);
};

/// What a monster type fires, which power orb it carries, how it stands in previews, and its three evolutions.
struct MonsterSettingsData {
    MonsterType Type = MonsterType::Unknown;
    Game::ProjectileType ProjectileType = Game::ProjectileType::Fireball;
    OrbType OrbitType = OrbType::Orange;
    /// The single small preview (the heads-up display's), and the three evolutions in flat and 3D previews.
    MonsterPreviewTransformData SmallPreviewData;
    MonsterPreviewData PreviewData2D;
    MonsterPreviewData PreviewData3D;
    /// By MonsterSize; left empty, the standard records of the type are used.
    std::vector<MonsterEvolutionData> Evolutions;
    QV_FIELDS(MonsterSettingsData, Type, ProjectileType, OrbitType, SmallPreviewData, PreviewData2D, PreviewData3D,
              Evolutions);

    /// None for a size outside the three.
    const MonsterEvolutionData* GetEvolutionData(MonsterSize size) const;
    void Check(qv::RecordReader& reader) const {
        reader.Require(Type != MonsterType::Unknown, "Type", "must name a monster");
        reader.Require(Evolutions.empty() || Evolutions.size() == 3, "Evolutions", "must list Small, Medium and Large, or none");
    }
};

struct MonstersSettings {
    struct Vector3 {
        float x = 0, y = 0, z = 0;
        QV_FIELDS(Vector3, x, y, z);
        qv::Vec3 ToVec3() const { return {x, y, z}; }
    };
    /// Linear RGBA.
    struct Color {
        float r = 1, g = 1, b = 1, a = 1;
        QV_FIELDS(Color, r, g, b, a);
        qv::Vec4 ToVec4() const { return {r, g, b, a}; }
    };
    struct Slot {
        /// Along the track from the hero (negative: behind), and sideways (+ right).
        float Distance = 0;
        float Offset = 0;
        QV_FIELDS(Slot, Distance, Offset);
        SplinePosition ToSplinePosition() const { return {Distance, Offset}; }
    };

    /// Builds one monster object; named here, its builder filled by the app (left unfilled, the monsters'
    /// own builder is used).
    Zelmo::Template<MonsterView> MonsterTemplate;

    /// Seconds a monster takes to turn to the arena's facing once it stands in its fight slot.
    float RotationTime = 0.25f;
    MonsterSize FastFightingSize = MonsterSize::Medium;
    /// Health a heal sphere gives back.
    float HealValue = 25;
    /// Factor on LocalSpeed while a newcomer catches up with its slot; below 1 it lags behind the squad.
    float ActivationSpeedMultiplier = 3;
    /// Slot units a physics step; too small and the squad trails off the screen when the hero steers.
    float LocalSpeed = 0.05f;
    /// 0 to 1 a physics step: how fast the sideways follow catches up; 1 is rigid, 0 never moves sideways.
    float OffsetLerp = 0.2f;
    /// World units a frame while running into the arena (0.15 is 9 units a second); 0 never arrives.
    float RunningSpeedZ = 0.15f;
    /// Sideways bound of a squad monster; above half the track width monsters run off the deck.
    float MaxMoveOffsetX = 2.6f;
    /// The hero's sideways limit; a single monster is pulled to the centre slot as the hero nears it.
    float MaxHeroMoveOffsetX = 2.6f;
    /// Fight line: units between neighbours, and from the arena's centre to each side's line.
    float PositionSpacing = 2.2f;
    float PositionOffset = 2.6f;
    /// A squad monster's place in a boss duel, in the arena's frame.
    Vector3 BigBossFightPosition{0, 0, -3};
    /// Eggs a monster gate of each size needs when its level record gives no capacity.
    int32_t SmallMonsterCost = 1;
    int32_t MediumMonsterCost = 2;
    int32_t LargeMonsterCost = 3;
    /// Peak of the dying flash (0 to 1); the second in the alternate-creatures mode.
    float HighlightValue = 0.35f;
    float FabletHighlightValue = 0.2f;
    /// The dying fade: seconds before it starts and its length. Their sum must stay below the fail delays.
    float DesaturateDuration = 0.6f;
    float DesaturateDelay = 0.5f;
    /// Size steps: the body pops from the start scale to 1 over the duration (seconds; 0 or less skips the pop).
    float UpgradeStartScale = 0.6f;
    float UpgradeDuration = 0.45f;
    float DowngradeDuration = 0.35f;
    float DowngradeStartScale = 1.3f;
    /// The squash of a monster hit by an egg: seconds, and the body's scale over the ratio 0 to 1.
    float PulseDuration = 0.3f;
    Zelmo::AnimationCurve PulseCurve;
    Color HighlightColor{1, 1, 1, 1};
    Color UpgradeColor{1, 0.85f, 0.2f, 1};
    Color DowngradeColor{0.9f, 0.2f, 0.35f, 1};
    /// The alternate creatures' asset folder and names (development builds).
    std::string FabletsPath;
    std::vector<std::string> FabletsNames;
    /// Where a bonus or boss level's companion waits, in world space.
    Vector3 CompanionPosition{0, 0, 3};
    /// The companion's slot on boss levels.
    Slot BossSquadPosition{-1.6f, 0};
    /// Formation slots relative to the hero: two until a third monster has joined, then three.
    std::vector<Slot> _smallSquadOffset;
    std::vector<Slot> _largeSquadOffset;
    /// Health by size: Small, Medium, Large.
    std::vector<float> _healthPoints;
    std::vector<MonsterSettingsData> _data;
    QV_FIELDS(MonstersSettings, MonsterTemplate, RotationTime, FastFightingSize, HealValue, ActivationSpeedMultiplier, LocalSpeed, OffsetLerp,
              RunningSpeedZ, MaxMoveOffsetX, MaxHeroMoveOffsetX, PositionSpacing, PositionOffset, BigBossFightPosition,
              SmallMonsterCost, MediumMonsterCost, LargeMonsterCost, HighlightValue, FabletHighlightValue,
              DesaturateDuration, DesaturateDelay, UpgradeStartScale, UpgradeDuration, DowngradeDuration,
              DowngradeStartScale, PulseDuration, PulseCurve, HighlightColor, UpgradeColor, DowngradeColor, FabletsPath,
              FabletsNames, CompanionPosition, BossSquadPosition, _smallSquadOffset, _largeSquadOffset, _healthPoints, _data);

    /// Builds the by-type table; throws std::invalid_argument naming a type listed twice.
    void Initialize();
    /// Throws std::out_of_range naming a type without a record (after Initialize).
    const MonsterSettingsData& GetMonsterData(MonsterType type) const;
    bool HasMonsterData(MonsterType type) const { return _byType.count(type) != 0; }
    /// Eggs for a gate of that size; 0 for another value.
    int32_t GetCost(MonsterSize size) const;
    /// 0 for a size without an entry.
    float GetHealthPoints(MonsterSize size) const;
    /// (x, 0, z) in the arena's frame: neighbours PositionSpacing apart and centred; -PositionOffset for Good.
    qv::Vec3 GetFightPosition(int index, int total, MonsterCategory category) const;
    /// The three-slot table when maxIndex is 3, else the two-slot one; (0, 0) outside it.
    SplinePosition GetSquadPosition(int index, int maxIndex) const;
    /// The first three-slot entry; (0, 0) when there is none.
    SplinePosition GetCenterSquadPosition() const;

    void Check(qv::RecordReader& reader) const;

private:
    std::map<MonsterType, size_t> _byType;  // index into _data: copies stay valid
};

}  // namespace Game
