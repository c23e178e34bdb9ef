#include "game/gameplay/monsters/MonstersBindings.h"

#include "framework/core/ContextBase.h"
#include "game/gameplay/monsters/MonstersController.h"

namespace Game {

void BindMonsterControllers(Zelmo::ContextBase& context) {
    context.Bind<MonsterGoodController>().AsMultiply().NonLazy();
    context.Bind<MonsterBadController>().AsMultiply().NonLazy();
    context.Bind<MonstersController::GoodPool>().AsMultiply().NonLazy();
    context.Bind<MonstersController::BadPool>().AsMultiply().NonLazy();
    context.BindController<MonstersController>();
}

}  // namespace Game
