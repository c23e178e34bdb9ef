#pragma once
// Opens the chest room with the keys the hero collects on the track. A won level's keys join the saved
// count in the commit of the level's claim, so a game closed on the win popup replays the level and counts
// them once; when the count reaches KeysForOpenRoom the room is queued behind "Win" and its visit spends
// them. A visit the game was closed in opens again as the next level loads.
//
// Leaving the room hands over its hat: worn when it was won, on sale in the hat shop when it was only offered.
//
// Lifetime: created with the controller tree.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/chestroom/ChestRoomModel.h"
#include "game/features/chestroom/ChestRoomService.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/settings/ChestRoomSettings.h"

namespace Game {

class ChestRoomController : public Zelmo::Controller {
public:
    ChestRoomController(ChestRoomService& service, PlayerStateData& playerState, ChestRoomSettings& settings,
                        SkinShopModel& shopModel, Zelmo::IPopupsManager& popupsManager, ChestRoomModel& model);

    /// Keys collected in the level being played, not yet saved.
    int LevelKeys() const { return _levelKeys; }

private:
    void OnLevelLoaded();
    void OnLevelRestart() { _levelKeys = 0; }
    void OnKeyCollected() { ++_levelKeys; }
    void OnLevelCompleted();
    void OnLevelStepSaving();
    void OnChestRoomExit();
    bool IsAvailable() const;

    ChestRoomService& _service;
    PlayerStateData& _playerState;
    ChestRoomSettings& _settings;
    SkinShopModel& _shopModel;
    Zelmo::IPopupsManager& _popupsManager;
    ChestRoomModel& _model;
    int _levelKeys = 0;
    bool _isVisitResumeChecked = false;
};

}  // namespace Game
