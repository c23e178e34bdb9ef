#pragma once
// The root context's bindings of the level flow. In InstallBindings, with the settings, GameModel, the
// services (levels, monsters, multipliers, road, the object factory) and the interstitials bound before:
//
//     BindLevelFlowViews(context);         // the level scene's views, built by BuildLevelScene
//     BindLevelFlowServices(context);      // the loader's view of the object factory and monsters settings;
//                                          // the level-type sets, their controllers bound NonLazy
//     BindLevelFlowControllers(context);   // GameLoop, GameplayRoot, Level, LevelState, Sun, in this order
//
// A set controller that another folder's bindings already bound is left as it is.
namespace Zelmo {
class ContextBase;
}

namespace Game {

void BindLevelFlowViews(Zelmo::ContextBase& context);
void BindLevelFlowServices(Zelmo::ContextBase& context);
void BindLevelFlowControllers(Zelmo::ContextBase& context);

}  // namespace Game
