#pragma once
// The monster of the large gift: the first one of the unlock queue, from MonsterIndex on, that the player
// does not own. Claiming it presents it through "MonsterUnlock" as a free unlock.
#include "framework/popups/IPopupsManager.h"
#include "game/foundation/services/MonstersService.h"
#include "game/foundation/settings/DailyGiftsSettings.h"

#include <memory>

namespace Game {

class DailyGiftsMonsterProvider {
public:
    DailyGiftsMonsterProvider(DailyGiftsSettings& settings, MonstersService& monsters, Zelmo::IPopupsManager& popups)
        : _settings(settings), _monsters(monsters), _popups(popups) {}

    /// Unknown when every monster from MonsterIndex on is owned.
    MonsterType GetMonsterType() const;
    bool HasAvailableMonsters() const { return GetMonsterType() != MonsterType::Unknown; }
    /// Its small portrait; call only while one is available.
    std::shared_ptr<qv::Image> GetMonsterSprite() const { return _monsters.GetSmallSprite(GetMonsterType()); }
    SpriteReference& GetLoadableSprite() const { return _monsters.GetSmallLoadableSprite(GetMonsterType()); }
    /// Queues "MonsterUnlock" with the monster, free.
    void ClaimMonster();

private:
    DailyGiftsSettings& _settings;
    MonstersService& _monsters;
    Zelmo::IPopupsManager& _popups;
};

}  // namespace Game
