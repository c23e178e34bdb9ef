#pragma once
// Builders of a monster's scene objects: the monster template (body, trigger, evolution container, upgrade
// sparkles) and one evolution from its baked model.
//
//     MonsterView& view = BuildMonsterView(scene, monstersRoot);
//     MonsterEvolutionView& small = BuildMonsterEvolution(models.Load("models/creatures/Cat_Small.glb"), view.Container());
//
// The template's root is active and of unit scale; an evolution comes out active (the factory hides it).
#include "engine/assets/ModelData.h"

namespace qv {
class GameObject;
class Scene;
}  // namespace qv

namespace Game {

class MonsterEvolutionView;
class TemplateCatalog;
class MonsterView;

/// Registers the monster template by the name the monsters settings give it ("Monster").
void RegisterMonsterTemplates(TemplateCatalog& catalog);
/// A monster object under `parent` (a root of `scene` when null), tagged "Monster".
MonsterView& BuildMonsterView(qv::Scene& scene, qv::GameObject* parent);
/// The model instantiated under `container`, outlined, with its head and shot points at the model's
/// HeadPoint and ShotPoint bones (above the model's bounds when it has none).
MonsterEvolutionView& BuildMonsterEvolution(const qv::ModelPtr& model, qv::GameObject& container);

}  // namespace Game
