#pragma once
// What today's gift and the large gift are, for the popup: gems from the economy, a hat from the skin
// provider, a monster from the monster provider.
//
//     if (service.GetPrizesMode() == DailyGiftsPrizesMode::GemsOnly) pay(service.GetLastDayRewards());
//     else service.ClaimPrizes();       // the hat is worn, "MonsterUnlock" queued with the free monster
#include "game/features/dailygifts/DailyGiftsEconomyProvider.h"
#include "game/features/dailygifts/DailyGiftsMonsterProvider.h"
#include "game/features/dailygifts/DailyGiftsPrizesMode.h"
#include "game/features/dailygifts/DailyGiftsSkinProvider.h"
#include "game/foundation/assets/ILoadableAsset.h"

#include <memory>
#include <vector>

namespace Game {

class DailyGiftsService {
public:
    DailyGiftsService(DailyGiftsEconomyProvider& economy, DailyGiftsMonsterProvider& monsters, DailyGiftsSkinProvider& skins)
        : _economy(economy), _monsters(monsters), _skins(skins) {}

    /// The hat first, then the monster, each when one is left.
    void ClaimPrizes();
    DailyGiftsPrizesMode GetPrizesMode() const;
    bool HasAvailableSkins() const { return _skins.HasAvailableSkins(); }
    bool HasAvailableMonsters() const { return _monsters.HasAvailableMonsters(); }
    int64_t GetDailyRewards() const { return _economy.GetDailyRewards(); }
    int64_t GetLastDayRewards() const { return _economy.GetLastDayRewards(); }
    Zelmo::LongFormatter RewardsFormatter() const { return _economy.RewardsFormatter(); }
    std::shared_ptr<qv::Image> GetSkinSprite() const { return _skins.GetSkinSprite(); }
    std::shared_ptr<qv::Image> GetMonsterSprite() const { return _monsters.GetMonsterSprite(); }
    /// The prize pictures to load before the popup shows: the hat's, then the monster's, each when available.
    std::vector<ILoadableAsset*> GetLoadableAssets() const;

private:
    DailyGiftsEconomyProvider& _economy;
    DailyGiftsMonsterProvider& _monsters;
    DailyGiftsSkinProvider& _skins;
};

}  // namespace Game
