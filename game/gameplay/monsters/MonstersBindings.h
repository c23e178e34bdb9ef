#pragma once
// The root context's bindings of the monsters in play, in their order. (BattleController is bound through the
// gameplay root's controller sets: Regular and Gym.)
//
//     BindMonsterControllers(context);   // after the gameplay root controller, so the gym monsters hear first
//
// Needs bound before it: GameModel, MonstersSettings, RoadService, MonstersFactory (with LevelView,
// OrbsSettings and the model cache) and the interface's IMonsterHealthBars.
namespace Zelmo {
class ContextBase;
}

namespace Game {

/// The pooled monster controllers (a new one per request, made by their pools), the two pools, then
/// MonstersController, created at initialisation as a child of the root controller.
void BindMonsterControllers(Zelmo::ContextBase& context);

}  // namespace Game
