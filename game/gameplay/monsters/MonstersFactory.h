#pragma once
// Builds the scene objects of monsters: a monster in play with its three evolutions, projectile and, for the
// squad, its power orb, each a copy of its settings' template filled with the look of the monster's projectile
// type and orb colour; or a boss's single large evolution.
//
//     MonstersFactory factory{levelView, monstersSettings, projectilesSettings, orbsSettings, models};
//     std::shared_ptr<MonsterData> cat = factory.CreateMonsterData(MonsterType::Cat, MonsterCategory::Good);
//     MonsterEvolutionView& boss = factory.CreateBossView(MonsterType::Dragon, arenaObject);
//
// Every monster lies under one object named "Monsters", a child of the level view. Models come from the
// model cache (loaded now when the level did not load them before). A type without monster data, or a model
// without one of the six clips, throws naming it.
// Lifetime: the factory lives as long as the root context; the objects it builds are owned by the scene and
// kept by the monster controller pools between levels.
#include "game/foundation/datatypes/MonsterData.h"
#include "game/foundation/settings/MonstersSettings.h"
#include "game/foundation/settings/OrbsSettings.h"
#include "game/foundation/settings/ProjectilesSettings.h"

#include <memory>

namespace qv {
class GameObject;
class ModelCache;
}  // namespace qv

namespace Game {

class LevelView;
class MonsterEvolutionView;
class MonsterView;

class MonstersFactory {
public:
    MonstersFactory(LevelView& levelView, MonstersSettings& settings, ProjectilesSettings& projectiles, OrbsSettings& orbs,
                    qv::ModelCache& models);

    std::shared_ptr<MonsterData> CreateMonsterData(MonsterType type, MonsterCategory category);
    /// The large evolution of that monster under `parent`, shown and idle.
    MonsterEvolutionView& CreateBossView(MonsterType type, qv::GameObject& parent);
    /// One size of that monster under `parent`, shown and idle: an interface's preview.
    MonsterEvolutionView& CreatePreviewView(MonsterType type, MonsterSize size, qv::GameObject& parent);
    qv::GameObject& MonstersRoot() const { return _root; }

private:
    MonsterEvolutionView& CreateEvolution(const MonsterEvolutionData& data, qv::GameObject& parent);

    MonstersSettings& _settings;
    ProjectilesSettings& _projectiles;
    OrbsSettings& _orbs;
    qv::ModelCache& _models;
    qv::GameObject& _root;
};

}  // namespace Game
