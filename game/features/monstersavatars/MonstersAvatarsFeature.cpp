/*
 * Registers the avatar row with the context: its controllers, the portraits' service and the views
 * found in the scene.
 */
#include "game/features/monstersavatars/MonstersAvatarsFeature.h"

#include "game/features/monstersavatars/MonsterAvatarController.h"
#include "game/features/monstersavatars/MonsterAvatarView.h"
#include "game/features/monstersavatars/MonstersAvatarsLayoutView.h"
#include "game/features/monstersavatars/MonstersAvatarsRootController.h"
#include "game/features/monstersavatars/MonstersAvatarsService.h"

namespace Game {

void MonstersAvatarsFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    // The root controller creates one of these for each monster type that joins, so a single
    // shared instance would not do.
    context.BindController<MonsterAvatarController>().AsMultiply();
    context.BindController<MonstersAvatarsRootController>().NonLazy();
    context.Bind<MonstersAvatarsService>();
    context.BindListFromHierarchy<MonsterAvatarView>();
    context.BindFromHierarchy<MonstersAvatarsLayoutView>();
}

LevelControllerSets::Entry MonstersAvatarsFeature::RootEntry() {
    // The bind step is empty because OnFeatureEnabled has already bound the root.
    return {&typeid(MonstersAvatarsRootController), [](Zelmo::ContextBase&) {}};
}

}  // namespace Game
