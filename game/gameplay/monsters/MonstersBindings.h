#pragma once
// The root context's bindings of the monsters in play, in their order. (BattleController is bound through the
// gameplay root's controller sets: Regular and Gym.)
//
//     context.BindController<MainArenaController>();
//     BindMonsterControllers(context);   // after the gameplay root controller, so the gym monsters hear first
//
// Needs bound before it: GameModel, MonstersSettings, RoadService and MonstersFactory (with LevelView,
// OrbsSettings and the model cache); monsters get health bars once the interface's IMonsterHealthBars is bound.
namespace Zelmo {
class ContextBase;
}

namespace Game {

/// MonstersController (created at initialisation as a child of the root controller), then the pooled monster
/// controllers and their two pools (a new one per request, made by their owners).
void BindMonsterControllers(Zelmo::ContextBase& context);

}  // namespace Game
