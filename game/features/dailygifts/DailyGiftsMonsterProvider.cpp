/*
 * Picks the large gift's monster by scanning the unlock queue afresh on each call, so the pick
 * moves on once that monster is owned.
 */
#include "game/features/dailygifts/DailyGiftsMonsterProvider.h"

#include "game/foundation/datatypes/MonsterTeamData.h"
#include "game/foundation/datatypes/PopupType.h"

#include <algorithm>
#include <string>

namespace Game {

MonsterType DailyGiftsMonsterProvider::GetMonsterType() const {
    // A negative MonsterIndex starts at 0; one at or past the count skips the loop and gives
    // Unknown.
    for (int i = std::max(0, _settings.MonsterIndex); i < _monsters.GetTotalMonstersCount(); ++i) {
        const MonsterType type = _monsters.GetMonsterByIndex(i);
        if (_monsters.IsMonsterNotOwned(type)) return type;
    }
    return MonsterType::Unknown;
}

void DailyGiftsMonsterProvider::ClaimMonster() {
    _popups.ShowPopup(std::string(PopupType::MonsterUnlock), MonsterUnlockData{GetMonsterType(), true});
}

}  // namespace Game
