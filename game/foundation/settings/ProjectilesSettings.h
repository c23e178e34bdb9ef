#pragma once
// The projectiles of monsters' attacks: the bare projectile view every monster carries, and one look per
// projectile type, its particle effects named as the finale's registration builds them.
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"
#include "game/foundation/datatypes/MonsterEnums.h"

#include <vector>

namespace qv {
class ParticleEmitter;
}

namespace Game {

class ProjectileView;

struct ProjectileData {
    ProjectileType _type = ProjectileType::FireballSmall;
    /// The burst where the shot leaves, the burst where it lands, and the flying projectile (with its trails).
    Zelmo::Template<qv::ParticleEmitter> FlashTemplate;
    Zelmo::Template<qv::ParticleEmitter> HitTemplate;
    Zelmo::Template<qv::ParticleEmitter> ProjectileTemplate;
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
