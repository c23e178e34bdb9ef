/*
 * Fills the root context for the level flow in three steps: views looked up in the hierarchy, then
 * services, then controllers. The service step also makes the object factory reachable through the
 * loader's interface. It binds the controllers of the level-type sets too, ahead of the general
 * ones.
 */
#include "game/gameplay/level/LevelFlowBindings.h"

#include "framework/core/ContextBase.h"
#include "game/gameplay/gates/ObjectsFactory.h"
#include "game/gameplay/level/ArenaViews.h"
#include "game/gameplay/level/GameLoopController.h"
#include "game/gameplay/level/GameplayRootController.h"
#include "game/gameplay/level/LevelController.h"
#include "game/gameplay/level/LevelStateController.h"
#include "game/gameplay/level/MonstersSettingsCatalogue.h"
#include "game/gameplay/level/SunController.h"
#include "game/gameplay/track/FinishTrackViews.h"
#include "game/gameplay/track/RoadViews.h"

namespace Game {

void BindLevelFlowViews(Zelmo::ContextBase& context) {
    context.BindFromHierarchy<FinishTrackView>();
    context.BindFromHierarchy<LevelView>();
    context.BindFromHierarchy<MainArenaView>();
    context.BindFromHierarchy<RoadView>();
    context.BindFromHierarchy<RoadStartSegmentView>();
    context.BindFromHierarchy<SunView>();
    context.BindFromHierarchy<SkinPlaceholderView>();
    context.BindFromHierarchy<LetterPlaceholderView>();
}

void BindLevelFlowServices(Zelmo::ContextBase& context) {
    context.Bind<ILevelMonstersCatalogue, MonstersSettingsCatalogue>();
    // Captured as a pointer, so the context must outlive the container binding that keeps the
    // lambda.
    Zelmo::ContextBase* owner = &context;
    // The object factory bound among the services, seen through the loader's interface: not a second factory.
    context.Container().Bind<ILevelObjectsFactory>(std::function<std::shared_ptr<ILevelObjectsFactory>()>([owner] {
        // An aliasing pointer with an empty owner: it refers to the factory but shares no
        // ownership, so dropping the last copy does not delete an object the context holds.
        return std::shared_ptr<ILevelObjectsFactory>(std::shared_ptr<ILevelObjectsFactory>(), &owner->GetInstance<ObjectsFactory>());
    }));
    // The registrations hold no state once made, so one list serves every start of the game in a process.
    static LevelControllerSets sets = GameplayControllerSets();
    // Runs on every call although the list is built once, because each new context needs its own
    // bindings.
    sets.BindControllers(context);
    context.BindInstance(sets);
}

void BindLevelFlowControllers(Zelmo::ContextBase& context) {
    context.BindController<GameLoopController>();
    context.BindController<GameplayRootController>();
    context.BindController<LevelController>();
    context.BindController<LevelStateController>();
    context.BindController<SunController>();
}

}  // namespace Game
