#pragma once
// The monster of the limited offer: the one at MonsterIndex of the unlock queue, or, once that one is owned,
// the monsters service's offer monster (locked ones first).
#include "game/foundation/services/MonstersService.h"
#include "game/foundation/settings/LimitedOfferSettings.h"

#include <memory>

namespace Game {

class LimitedOfferMonsterProvider {
public:
    LimitedOfferMonsterProvider(MonstersService& monsters, LimitedOfferSettings& settings)
        : _monsters(monsters), _settings(settings) {}

    /// Unknown when none is left to give.
    MonsterType GetRewardMonsterType() const;
    bool IsMonsterAvailable() const { return GetRewardMonsterType() != MonsterType::Unknown; }
    std::shared_ptr<qv::Image> GetMonsterSprite() const;
    SpriteReference& GetLoadableSprite() const;

private:
    MonstersService& _monsters;
    LimitedOfferSettings& _settings;
};

}  // namespace Game
