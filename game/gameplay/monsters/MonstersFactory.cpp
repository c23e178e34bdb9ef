/*
 * Assembles monster objects from settings data, cached models and scene templates. A shared step
 * builds one evolution from a model and readies its outline and animations. A monster in play gets
 * three of these, hidden under one view, while a boss or preview gets a single one left visible
 * and idling. The projectile and orb are created below the monster's own view object. The
 * settings, the model cache and the "Monsters" object are held by reference and must outlive the
 * factory.
 */
#include "game/gameplay/monsters/MonstersFactory.h"

#include "engine/assets/ModelLoader.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/finale/OrbView.h"
#include "game/gameplay/finale/ProjectileView.h"
#include "game/gameplay/level/LevelView.h"
#include "game/gameplay/monsters/MonsterEvolutionView.h"
#include "game/gameplay/monsters/MonsterLayout.h"
#include "game/gameplay/monsters/MonsterView.h"

#include <stdexcept>

namespace Game {

namespace {

// Builds an instance of a settings template under the parent. The field name serves only the
// exception text, so an unwired template is reported by name.
template <class T>
T& Copy(const Zelmo::Template<T>& source, qv::GameObject& parent, const char* field) {
    if (!source) throw std::logic_error("MonstersFactory: " + std::string(field) + " has no builder");
    return source.Build(parent.GetScene(), &parent);
}

}  // namespace

MonstersFactory::MonstersFactory(LevelView& levelView, MonstersSettings& settings, ProjectilesSettings& projectiles,
                                 OrbsSettings& orbs, qv::ModelCache& models)
    : _settings(settings), _projectiles(projectiles), _orbs(orbs), _models(models),
      _root(levelView.Owner().CreateChild("Monsters")) {}

MonsterEvolutionView& MonstersFactory::CreateEvolution(const MonsterEvolutionData& data, qv::GameObject& parent) {
    // Settings hold the model path without its extension: "cat" would be loaded as "cat.glb".
    MonsterEvolutionView& view = BuildMonsterEvolution(_models.Load(data.Model + ".glb"), parent);
    view.CalculateOutlineThickness();
    view.InitAnimations(data);
    return view;
}

std::shared_ptr<MonsterData> MonstersFactory::CreateMonsterData(MonsterType type, MonsterCategory category) {
    const MonsterSettingsData& data = _settings.GetMonsterData(type);
    // A template from the settings takes precedence. With none, the built-in view is used, so this
    // template may be left unset, unlike those of the projectile and orb.
    MonsterView& view = _settings.MonsterTemplate.Build ? _settings.MonsterTemplate.Build(_root.GetScene(), &_root)
                                                        : BuildMonsterView(_root.GetScene(), &_root);
    view.Owner().SetName(std::string(qv::EnumName(type)));
    // All three sizes must exist in the settings, even if only one is ever shown. Each is built
    // hidden, so the view has to activate one before the monster can be seen.
    for (auto size : {MonsterSize::Small, MonsterSize::Medium, MonsterSize::Large}) {
        const MonsterEvolutionData* evolution = data.GetEvolutionData(size);
        if (!evolution)
            throw std::invalid_argument("MonstersFactory: " + std::string(qv::EnumName(type)) + " has no " +
                                        std::string(qv::EnumName(size)) + " evolution");
        MonsterEvolutionView& evolutionView = CreateEvolution(*evolution, view.Container());
        evolutionView.Owner().SetActive(false);
        view.AddEvolution(evolutionView, size);
    }
    ProjectileView& projectile = Copy(_projectiles.ProjectileTemplate, view.Owner(), "ProjectilesSettings.ProjectileTemplate");
    projectile.Initialize(_projectiles.GetData(data.ProjectileType));
    view.SetProjectile(&projectile);
    // Only the good category gets an orb, so code that handles a bad monster's view can't count on
    // one from here.
    if (category == MonsterCategory::Good) {
        OrbView& orb = Copy(_orbs.OrbitTemplate, view.Owner(), "OrbsSettings.OrbitTemplate");
        orb.Initialize(_orbs.GetData(data.OrbitType));
        view.SetOrb(&orb);
    }
    // Each call yields a new view and a new model, with no lookup of earlier ones; reuse is up to
    // the caller.
    auto monster = std::make_shared<MonsterData>();
    monster->Type = type;
    monster->View = &view;
    monster->Model = std::make_shared<MonsterModel>(type);
    return monster;
}

MonsterEvolutionView& MonstersFactory::CreateBossView(MonsterType type, qv::GameObject& parent) {
    // A boss needs only its Large evolution, and gets no MonsterData, projectile or orb.
    const MonsterEvolutionData* evolution = _settings.GetMonsterData(type).GetEvolutionData(MonsterSize::Large);
    if (!evolution) throw std::invalid_argument("MonstersFactory: " + std::string(qv::EnumName(type)) + " has no Large evolution");
    MonsterEvolutionView& view = CreateEvolution(*evolution, parent);
    view.PlayAnimationImmediately(AnimationTrigger::Idle);
    return view;
}

MonsterEvolutionView& MonstersFactory::CreatePreviewView(MonsterType type, MonsterSize size, qv::GameObject& parent) {
    // Only the requested size has to exist here, unlike for a monster in play.
    const MonsterEvolutionData* evolution = _settings.GetMonsterData(type).GetEvolutionData(size);
    if (!evolution)
        throw std::invalid_argument("MonstersFactory: " + std::string(qv::EnumName(type)) + " has no " +
                                    std::string(qv::EnumName(size)) + " evolution");
    MonsterEvolutionView& view = CreateEvolution(*evolution, parent);
    view.PlayAnimationImmediately(AnimationTrigger::Idle);
    return view;
}

}  // namespace Game
