#pragma once
// The projectiles of monsters' attacks: one look per projectile type.
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"
#include "game/foundation/datatypes/MonsterEnums.h"

#include <string>
#include <vector>

namespace Game {

class ProjectileView;

struct ProjectileData {
    ProjectileType _type = ProjectileType::FireballSmall;
    /// Particle effect names.
    std::string FlashTemplate;
    std::string HitTemplate;
    std::string ProjectileTemplate;
    QV_FIELDS(ProjectileData, _type, FlashTemplate, HitTemplate, ProjectileTemplate);

    ProjectileType Type() const { return _type; }
};

struct ProjectilesSettings {
    Zelmo::Template<ProjectileView> ProjectileTemplate;
    std::vector<ProjectileData> _projectilesData;
    QV_FIELDS(ProjectilesSettings, ProjectileTemplate, _projectilesData);

    /// The data of that type; throws naming the type when none or two are authored.
    const ProjectileData& GetData(ProjectileType type) const;
    void Check(qv::RecordReader& reader) const;
};

}  // namespace Game
