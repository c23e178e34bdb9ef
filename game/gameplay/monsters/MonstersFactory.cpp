#include "game/gameplay/monsters/MonstersFactory.h"

#include "engine/assets/ModelLoader.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/finale/BossLayout.h"
#include "game/gameplay/finale/OrbView.h"
#include "game/gameplay/finale/ProjectileView.h"
#include "game/gameplay/level/LevelView.h"
#include "game/gameplay/monsters/MonsterEvolutionView.h"
#include "game/gameplay/monsters/MonsterLayout.h"
#include "game/gameplay/monsters/MonsterView.h"

#include <stdexcept>

namespace Game {

namespace {

struct ShotColors {
    const char* core;
    const char* glow;
};

/// The look of each kind of shot: a hot core and the glow around it (sRGB).
ShotColors ColorsOf(ProjectileType type) {
    switch (type) {
    case ProjectileType::FireballSmall:
    case ProjectileType::Fireball: return {"#fff2b0", "#ff7a2e"};
    case ProjectileType::BlackHole: return {"#e9d8ff", "#5b2aa8"};
    case ProjectileType::Blue:
    case ProjectileType::BlueSmall: return {"#e6f6ff", "#3f9cff"};
    case ProjectileType::Darkness: return {"#d9c9ff", "#3b1f6e"};
    case ProjectileType::Electro:
    case ProjectileType::ElectroBall:
    case ProjectileType::ElectroSmall: return {"#fffde0", "#ffd93b"};
    case ProjectileType::Green: return {"#efffd9", "#52d44a"};
    case ProjectileType::GreenBlue: return {"#e0fff6", "#2fc9b0"};
    case ProjectileType::IceBall:
    case ProjectileType::Icicle:
    case ProjectileType::Snowball: return {"#ffffff", "#9fe3ff"};
    case ProjectileType::Pink: return {"#fff0f8", "#ff6fb5"};
    case ProjectileType::Poison: return {"#f2ffd0", "#9bd11e"};
    case ProjectileType::Purple: return {"#f6e6ff", "#b05cff"};
    }
    return {"#ffffff", "#ffd0a0"};
}

}  // namespace

MonstersFactory::MonstersFactory(LevelView& levelView, MonstersSettings& settings, OrbsSettings& orbs, qv::ModelCache& models)
    : _settings(settings), _orbs(orbs), _models(models), _root(levelView.Owner().CreateChild("Monsters")) {}

MonsterEvolutionView& MonstersFactory::CreateEvolution(const MonsterEvolutionData& data, qv::GameObject& parent) {
    MonsterEvolutionView& view = BuildMonsterEvolution(_models.Load(data.Model + ".glb"), parent);
    view.CalculateOutlineThickness();
    view.InitAnimations(data);
    return view;
}

std::shared_ptr<MonsterData> MonstersFactory::CreateMonsterData(MonsterType type, MonsterCategory category) {
    const MonsterSettingsData& data = _settings.GetMonsterData(type);
    MonsterView& view = _settings.MonsterTemplate.Build ? _settings.MonsterTemplate.Build(_root.GetScene(), &_root)
                                                        : BuildMonsterView(_root.GetScene(), &_root);
    view.Owner().SetName(std::string(qv::EnumName(type)));
    for (auto size : {MonsterSize::Small, MonsterSize::Medium, MonsterSize::Large}) {
        const MonsterEvolutionData* evolution = data.GetEvolutionData(size);
        if (!evolution)
            throw std::invalid_argument("MonstersFactory: " + std::string(qv::EnumName(type)) + " has no " +
                                        std::string(qv::EnumName(size)) + " evolution");
        MonsterEvolutionView& evolutionView = CreateEvolution(*evolution, view.Container());
        evolutionView.Owner().SetActive(false);
        view.AddEvolution(evolutionView, size);
    }
    const ShotColors colors = ColorsOf(data.ProjectileType);
    view.SetProjectile(&BuildProjectileView(view.Owner(), colors.core, colors.glow));
    if (category == MonsterCategory::Good) view.SetOrb(&BuildOrbView(view.Owner(), _orbs.GetOrb(std::string(qv::EnumName(data.OrbitType)))));
    auto monster = std::make_shared<MonsterData>();
    monster->Type = type;
    monster->View = &view;
    monster->Model = std::make_shared<MonsterModel>(type);
    return monster;
}

MonsterEvolutionView& MonstersFactory::CreateBossView(MonsterType type, qv::GameObject& parent) {
    const MonsterEvolutionData* evolution = _settings.GetMonsterData(type).GetEvolutionData(MonsterSize::Large);
    if (!evolution) throw std::invalid_argument("MonstersFactory: " + std::string(qv::EnumName(type)) + " has no Large evolution");
    MonsterEvolutionView& view = CreateEvolution(*evolution, parent);
    view.PlayAnimationImmediately(AnimationTrigger::Idle);
    return view;
}

}  // namespace Game
