/*
 * Binds the room's model, service and providers ahead of its view and controllers, then registers
 * the popup controller under kPopup, the name ChestRoomController passes to ShowPopup when a visit
 * is due or resumes.
 */
#include "game/features/chestroom/ChestRoomFeature.h"

#include "game/features/chestroom/ChestRoomController.h"
#include "game/features/chestroom/ChestRoomPopupController.h"

namespace Game {

void ChestRoomFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    context.Bind<ChestRoomModel>();
    context.Bind<ChestRoomService>();
    context.Bind<ChestRoomSkinProvider>();
    context.Bind<ChestRoomMultiplierProvider>();
    context.BindFromHierarchy<ChestRoomPopupView>();
    context.BindController<ChestRoomController>();
    context.BindController<ChestRoomPopupController>().NonLazy();
    RegisterPopup<ChestRoomPopupController>(ChestRoomPopupController::kPopup);
}

}  // namespace Game
