/*
 * Picks the monster to give and fetches its pictures; both picture getters make the choice anew,
 * so they switch together once the configured monster becomes owned.
 */
#include "game/features/limitedoffer/LimitedOfferMonsterProvider.h"

namespace Game {

MonsterType LimitedOfferMonsterProvider::GetRewardMonsterType() const {
    const MonsterType configured = _monsters.GetMonsterByIndex(_settings.MonsterIndex);
    return _monsters.IsMonsterOwned(configured) ? _monsters.GetOfferMonster() : configured;
}

std::shared_ptr<qv::Image> LimitedOfferMonsterProvider::GetMonsterSprite() const {
    return _monsters.GetSmallSprite(GetRewardMonsterType());
}

SpriteReference& LimitedOfferMonsterProvider::GetLoadableSprite() const {
    return _monsters.GetSmallLoadableSprite(GetRewardMonsterType());
}

}  // namespace Game
