#include "game/features/chestroom/ChestRoomController.h"

#include "game/features/chestroom/ChestRoomPopupController.h"
#include "game/foundation/core/App.h"
#include "game/foundation/events/ChestRoomEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/SkinShopEvents.h"

namespace Game {

ChestRoomController::ChestRoomController(ChestRoomService& service, PlayerStateData& playerState,
                                         ChestRoomSettings& settings, SkinShopModel& shopModel,
                                         Zelmo::IPopupsManager& popupsManager)
    : _service(service), _playerState(playerState), _settings(settings), _shopModel(shopModel), _popupsManager(popupsManager) {
    AddListener(LevelEvents::Completed, {this, &ChestRoomController::OnLevelCompleted});
    AddListener(ChestRoomEvents::Exit, {this, &ChestRoomController::OnChestRoomExit});
}

bool ChestRoomController::IsScheduled(int level, int interval) {
    if (level == 2) return true;
    return interval > 0 && level > interval && level % interval == 0;
}

void ChestRoomController::OnLevelCompleted() {
    const bool gate = App::IsReleaseVersion() || !App::IsEditor() || _settings.IsAvailableInEditor;
    if (!gate || !IsScheduled(_playerState.LevelNumber(), _settings.LevelsInterval)) return;
    _popupsManager.ShowPopup(ChestRoomPopupController::kPopup);
}

void ChestRoomController::OnChestRoomExit() {
    const int index = _service.GetSkinIndex();
    if (index < 0) return;
    // The hat shop saves its catalogue on either event.
    if (_service.IsSkinClaimed()) {
        _shopModel.SetActiveSkin(SkinType::Hat, SkinRarity::Common, index);
        DispatchEvent(SkinShopEvents::SkinChanged, SkinType::Hat);
        return;
    }
    _shopModel.SetSkinUnlocked(SkinType::Hat, SkinRarity::Common, index);
    DispatchEvent(SkinShopEvents::SkinUnlocked);
}

}  // namespace Game
