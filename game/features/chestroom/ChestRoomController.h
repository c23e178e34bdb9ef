#pragma once
// Opens the chest room after some completed levels: after level number 2, then after every multiple of
// LevelsInterval above it (with 3: 2, 6, 9, 12 ...). The popup is queued behind "Win".
//
// Leaving the room hands over its hat: worn when it was won, on sale in the hat shop when it was only offered.
//
// Lifetime: created with the controller tree.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/chestroom/ChestRoomService.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/settings/ChestRoomSettings.h"

namespace Game {

class ChestRoomController : public Zelmo::Controller {
public:
    ChestRoomController(ChestRoomService& service, PlayerStateData& playerState, ChestRoomSettings& settings,
                        SkinShopModel& shopModel, Zelmo::IPopupsManager& popupsManager);

    /// Whether the room opens after the level numbered `level` (from 0).
    static bool IsScheduled(int level, int interval);

private:
    void OnLevelCompleted();
    void OnChestRoomExit();

    ChestRoomService& _service;
    PlayerStateData& _playerState;
    ChestRoomSettings& _settings;
    SkinShopModel& _shopModel;
    Zelmo::IPopupsManager& _popupsManager;
};

}  // namespace Game
