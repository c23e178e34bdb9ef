/*
 * Binds the monsters' controller first and then, as multiple non-lazy bindings, the two kinds of
 * monster controller and the pools that MonstersController requests once it is initialised.
 */
#include "game/gameplay/monsters/MonstersBindings.h"

#include "framework/core/ContextBase.h"
#include "game/gameplay/monsters/MonstersController.h"

namespace Game {

void BindMonsterControllers(Zelmo::ContextBase& context) {
    context.BindController<MonstersController>();
    context.Bind<MonsterBadController>().AsMultiply().NonLazy();
    context.Bind<MonsterGoodController>().AsMultiply().NonLazy();
    context.Bind<MonstersController::GoodPool>().AsMultiply().NonLazy();
    context.Bind<MonstersController::BadPool>().AsMultiply().NonLazy();
}

}  // namespace Game
