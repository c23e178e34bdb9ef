#include "game/features/chestroom/ChestRoomController.h"

#include "game/features/chestroom/ChestRoomPopupController.h"
#include "game/foundation/core/App.h"
#include "game/foundation/events/ChestRoomEvents.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/SkinShopEvents.h"

namespace Game {

ChestRoomController::ChestRoomController(ChestRoomService& service, PlayerStateData& playerState,
                                         ChestRoomSettings& settings, SkinShopModel& shopModel,
                                         Zelmo::IPopupsManager& popupsManager, ChestRoomModel& model)
    : _service(service), _playerState(playerState), _settings(settings), _shopModel(shopModel),
      _popupsManager(popupsManager), _model(model) {
    AddListener(LevelEvents::Loaded, {this, &ChestRoomController::OnLevelLoaded});
    AddListener(LevelEvents::Restart, {this, &ChestRoomController::OnLevelRestart});
    AddListener(CollectablesEvents::KeyCollected, {this, &ChestRoomController::OnKeyCollected});
    AddListener(LevelEvents::Completed, {this, &ChestRoomController::OnLevelCompleted});
    AddListener(ChestRoomEvents::Exit, {this, &ChestRoomController::OnChestRoomExit});
    _playerState.LevelStepSaving.AddListener({this, &ChestRoomController::OnLevelStepSaving});
}

bool ChestRoomController::IsAvailable() const {
    return App::IsReleaseVersion() || !App::IsEditor() || _settings.IsAvailableInEditor;
}

void ChestRoomController::OnLevelLoaded() {
    _levelKeys = 0;
    // Only the first level of a start finds a visit open: during a visit no level loads.
    if (_isVisitResumeChecked) return;
    _isVisitResumeChecked = true;
    if (_model.IsVisitOpen && IsAvailable()) _popupsManager.ShowPopup(ChestRoomPopupController::kPopup);
}

void ChestRoomController::OnLevelCompleted() {
    if (!IsAvailable() || _model.KeysCollected + _levelKeys < _settings.KeysForOpenRoom) return;
    // Queued behind "Win", whose claim saves the level's keys before the room spends them.
    _popupsManager.ShowPopup(ChestRoomPopupController::kPopup);
}

void ChestRoomController::OnLevelStepSaving() {
    if (_levelKeys == 0) return;
    _model.KeysCollected = _model.KeysCollected > INT32_MAX - _levelKeys ? INT32_MAX : _model.KeysCollected + _levelKeys;
    _levelKeys = 0;
    _model.StagePlayerState();
}

void ChestRoomController::OnChestRoomExit() {
    const int index = _service.GetSkinIndex();
    if (index < 0) return;
    // The claim handed the hat over in its own commit; this puts it on the hero, or in the shop's count.
    if (_service.IsSkinClaimed()) {
        _shopModel.SetActiveSkin(SkinType::Hat, SkinRarity::Common, index);
        DispatchEvent(SkinShopEvents::SkinChanged, SkinType::Hat);
        return;
    }
    _shopModel.SetSkinUnlocked(SkinType::Hat, SkinRarity::Common, index);
    DispatchEvent(SkinShopEvents::SkinUnlocked);
}

}  // namespace Game
