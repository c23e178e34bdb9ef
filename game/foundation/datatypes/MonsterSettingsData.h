#pragma once
// The authored asset of one monster type: the projectile and orb it fires, how the previews pose it, and its
// three evolutions, each a loadable model with its six clips. The level flow loads GetLoadableAssets() for
// every monster of a level before it spawns them.
//
//     {"Type": "Cat", "ProjectileType": "Pink", "OrbitType": "Pink", "Evolutions": [small, medium, large]}
//     small: {"TemplateReference": {"m_AssetPath": "Assets/Resources/models/creatures/Cat_Small.glb"},
//             "Animations": [{"Type": "Idle", "AnimationReference": {"m_AssetPath": ".../Cat_Small/Idle.anim"}}, ...]}
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"
#include "game/foundation/assets/AssetReference.h"
#include "game/foundation/datatypes/MonsterEnums.h"

#include <vector>

namespace Game {

struct MonsterAnimationData {
    MonsterAnimationType Type = MonsterAnimationType::Idle;
    Game::AnimationReference AnimationReference;
    /// Playback rate; 1 is as authored.
    float Speed = 1;
    QV_FIELDS(MonsterAnimationData, Type, AnimationReference, Speed);

    /// The loaded clip; empty, with an error logged, before it is loaded.
    std::shared_ptr<qv::ClipData> Animation() const { return AnimationReference.GetInstance(); }
};

struct MonsterEvolutionData {
    SceneObjectReference TemplateReference;
    std::vector<MonsterAnimationData> Animations;
    QV_FIELDS(MonsterEvolutionData, TemplateReference, Animations);

    /// The loaded body template; empty, with an error logged, before it is loaded.
    std::shared_ptr<Zelmo::Template<qv::GameObject>> Template() const { return TemplateReference.GetInstance(); }
    /// The first animation of that type; throws std::out_of_range when the evolution has none.
    const MonsterAnimationData& GetAnimationData(MonsterAnimationType type) const;
    void Check(qv::RecordReader& reader) const;
};

struct MonsterPreviewTransformData {
    qv::Vec3 Position{0};
    qv::Quat Rotation = qv::IdentityQuat();
    float Scale = 1;
    /// Seconds into the idle clip at which preview renders freeze the pose.
    float Time = 0;
    QV_FIELDS(MonsterPreviewTransformData, Position, Rotation, Scale, Time);
};

struct MonsterPreviewData {
    MonsterPreviewTransformData LeftTransform;
    MonsterPreviewTransformData CenterTransform;
    MonsterPreviewTransformData RightTransform;
    float Scale = 1;
    qv::Vec3 Offset{0};
    QV_FIELDS(MonsterPreviewData, LeftTransform, CenterTransform, RightTransform, Scale, Offset);
};

struct MonsterSettingsData {
    MonsterType Type = MonsterType::Unknown;
    Game::ProjectileType ProjectileType = ProjectileType::FireballSmall;
    OrbType OrbitType = OrbType::Orange;
    MonsterPreviewTransformData SmallPreviewData;
    MonsterPreviewData PreviewData2D;
    MonsterPreviewData PreviewData3D;
    /// One per size, indexed by MonsterSize.
    std::vector<MonsterEvolutionData> Evolutions;
    QV_FIELDS(MonsterSettingsData, Type, ProjectileType, OrbitType, SmallPreviewData, PreviewData2D, PreviewData3D, Evolutions);

    /// The evolution of that size, or null for a size without one.
    const MonsterEvolutionData* GetEvolutionData(MonsterSize size) const {
        const auto index = static_cast<size_t>(size);
        return index < Evolutions.size() ? &Evolutions[index] : nullptr;
    }
    /// Each evolution's animations in order, then its template; the references live in this record.
    std::vector<ILoadableAsset*> GetLoadableAssets();

    void Check(qv::RecordReader& reader) const {
        reader.Require(Evolutions.size() == 3, "Evolutions", "must hold the Small, Medium and Large evolutions");
    }
};

}  // namespace Game
