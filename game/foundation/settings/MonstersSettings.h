#pragma once
// Monsters in play: how the squad follows the hero, where monsters stand in an arena, what a monster gate
// costs, their health, their highlight and evolution effects, and the authored asset of every monster type.
// RunningSpeedZ is distance a physics step (0.15 is 9 world units a second).
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"
#include "framework/animation/AnimationCurve.h"
#include "framework/core/Template.h"
#include "game/foundation/datatypes/MonsterEnums.h"
#include "game/foundation/datatypes/MonsterSettingsData.h"
#include "game/foundation/datatypes/TrackData.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Game {

class MonsterView;

struct MonstersSettings {
    Zelmo::Template<MonsterView> MonsterTemplate;
    /// Seconds a monster takes to turn.
    float RotationTime = 0;
    /// The size every squad monster takes in a fast fight (development shortcut).
    MonsterSize FastFightingSize = MonsterSize::Large;
    /// Health a heal gate or sphere restores, as a fraction of the total.
    float HealValue = 0;
    float ActivationSpeedMultiplier = 1;
    float LocalSpeed = 0;
    float OffsetLerp = 0;
    /// World units a physics step; must match the hero's or the squad falls behind.
    float RunningSpeedZ = 0;
    /// World units either side of the centre line.
    float MaxMoveOffsetX = 0;
    float MaxHeroMoveOffsetX = 0;
    /// World units between monsters in an arena row, and from the arena's middle to each row.
    float PositionSpacing = 0;
    float PositionOffset = 0;
    qv::Vec3 BigBossFightPosition{0};
    /// Eggs a monster gate of that size needs when its level gives no capacity; at least 1.
    int32_t SmallMonsterCost = 1;
    int32_t MediumMonsterCost = 1;
    int32_t LargeMonsterCost = 1;
    float HighlightValue = 0;
    float FabletHighlightValue = 0;
    /// Seconds; DesaturateDelay + DesaturateDuration must stay below the fail delays.
    float DesaturateDuration = 0;
    float DesaturateDelay = 0;
    float UpgradeStartScale = 1;
    /// Seconds.
    float UpgradeDuration = 0;
    float DowngradeDuration = 0;
    float DowngradeStartScale = 1;
    float PulseDuration = 0;
    Zelmo::AnimationCurve PulseCurve;
    /// RGBA, 0..1.
    qv::Vec4 HighlightColor{1};
    qv::Vec4 UpgradeColor{1};
    qv::Vec4 DowngradeColor{1};
    /// Settings-folder path and names of the alternate-creatures mode's monster assets (development builds).
    std::string FabletsPath;
    std::vector<std::string> FabletsNames;
    qv::Vec3 CompanionPosition{0};
    SplinePosition BossSquadPosition;
    std::vector<SplinePosition> _smallSquadOffset;
    std::vector<SplinePosition> _largeSquadOffset;
    /// Health by size: Small, Medium, Large.
    std::vector<float> _healthPoints;
    std::vector<MonsterSettingsData> _data;
    QV_FIELDS(MonstersSettings, MonsterTemplate, RotationTime, FastFightingSize, HealValue, ActivationSpeedMultiplier, LocalSpeed,
              OffsetLerp, RunningSpeedZ, MaxMoveOffsetX, MaxHeroMoveOffsetX, PositionSpacing, PositionOffset, BigBossFightPosition,
              SmallMonsterCost, MediumMonsterCost, LargeMonsterCost, HighlightValue, FabletHighlightValue, DesaturateDuration,
              DesaturateDelay, UpgradeStartScale, UpgradeDuration, DowngradeDuration, DowngradeStartScale, PulseDuration, PulseCurve,
              HighlightColor, UpgradeColor, DowngradeColor, FabletsPath, FabletsNames, CompanionPosition, BossSquadPosition,
              _smallSquadOffset, _largeSquadOffset, _healthPoints, _data);

    /// Builds the map by type; a type listed twice throws. In development builds it also reads the
    /// alternate-creatures mode's assets, `<settingsFolder>/<FabletsPath><name>.json` each.
    void Initialize(const std::filesystem::path& settingsFolder = {});
    /// The asset of that type; throws std::out_of_range naming a type that has none.
    MonsterSettingsData& GetMonsterData(MonsterType type);
    int GetCost(MonsterSize size) const;
    float GetHealthPoints(MonsterSize size) const;
    /// Arena-local: monsters centred on the arena's axis, the squad on -z and the enemies on +z.
    qv::Vec3 GetFightPosition(int index, int total, MonsterCategory category) const;
    /// The squad's place behind the hero: of three when maxIndex is 3, else of two; (0, 0) outside them.
    SplinePosition GetSquadPosition(int index, int maxIndex) const;
    SplinePosition GetCenterSquadPosition() const;

    void Check(qv::RecordReader& reader) const;

private:
    std::map<MonsterType, MonsterSettingsData*> _byType;
    std::vector<MonsterSettingsData> _fablets;
};

}  // namespace Game
