#pragma once
// Whether a mission type may be offered now, and whether a mission's goal can still be reached.
//
// A mission is judged by what is left to do (goal minus progress), and a completed one always stands until
// it is claimed: the player's own progress (the hats and monsters that completed it) never costs a reward.
//
//     validator.IsMissionValid(record);       // for a Disabled record that could fill a slot
//     validator.IsMissionGoalValid(record);   // for a record on the board
#include "game/features/missions/MissionData.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/services/MonstersService.h"
#include "game/foundation/settings/MissionsSettings.h"

namespace Game {

class MissionsValidator {
public:
    MissionsValidator(MissionsSettings& settings, SkinShopModel& skins, MonstersService& monsters, PlayerStateData& player)
        : _settings(settings), _skins(skins), _monsters(monsters), _player(player) {}

    /// False for a finite type past its table; otherwise IsMissionGoalValid.
    bool IsMissionValid(const MissionData& mission) const;
    bool IsMissionGoalValid(const MissionData& mission) const;

private:
    /// Common hats the player could still come to own (the hat missions always look at these).
    int NotOwnedHatsCount() const;

    MissionsSettings& _settings;
    SkinShopModel& _skins;
    MonstersService& _monsters;
    PlayerStateData& _player;
};

}  // namespace Game
