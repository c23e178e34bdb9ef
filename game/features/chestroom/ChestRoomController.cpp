#include "game/features/chestroom/ChestRoomController.h"

#include "game/features/chestroom/ChestRoomPopupController.h"
#include "game/foundation/core/App.h"
#include "game/foundation/events/ChestRoomEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

ChestRoomController::ChestRoomController(ChestRoomService& service, PlayerStateData& playerState,
                                         ChestRoomSettings& settings, Zelmo::IPopupsManager& popupsManager)
    : _service(service), _playerState(playerState), _settings(settings), _popupsManager(popupsManager) {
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
    // A hat is the best prize only while the game has hats to give; until then there is nothing to hand over.
    if (_service.GetSkinIndex() < 0) return;
}

}  // namespace Game
