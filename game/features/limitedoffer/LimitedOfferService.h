#pragma once
// The limited offer: the removal of advertisements sold as a bundle with gems, a monster and hats, for a
// time from its first showing. Answers the heads-up no-advertisements button (ILimitedOfferService).
//
//     if (offer.IsOfferAvailable()) popups.ShowPopup("LimitedOffer");
//     offer.InitOfferTimer();                   // the first showing starts the countdown, saved
//     offer.RequestPurchase();                  // saved before the store is asked
//     offer.GrantBundle(buttonPosition);        // on the store's success: once, whatever is delivered again
//
// Paying once: the bundle is granted only for a purchase the offer asked for ("LimitedOffer_Purchase"),
// and "LimitedOffer_Granted" records that it was. The gems, the hats, the monster (owned at once) and that
// record reach storage in one commit, so a game killed at any instant has the whole bundle or none of it,
// and a purchase the store delivers again (after a restart) pays nothing more.
//
// Lifetime: one instance for the run of the game.
#include "engine/core/GameEnvironment.h"
#include "engine/preferences/PreferencesStore.h"
#include "framework/extensions/DateTime.h"
#include "framework/formatters/NumberFormatter.h"
#include "framework/signals/Signal.h"
#include "game/features/limitedoffer/LimitedOfferMonsterProvider.h"
#include "game/features/limitedoffer/LimitedOfferSkinProvider.h"
#include "game/foundation/assets/ILoadableAsset.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/services/UpgradesService.h"
#include "game/foundation/settings/LimitedOfferSettings.h"
#include "game/foundation/storage/StorageUtil.h"
#include "game/ui/buttons/ILimitedOfferService.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Game {

class LimitedOfferService : public ILimitedOfferService {
public:
    static constexpr std::string_view EndDateTimeKey = "LimitedOffer_EndDateTime";
    /// Set while a purchase the offer asked for is under way (until it is granted or fails).
    static constexpr std::string_view PurchaseKey = "LimitedOffer_Purchase";
    static constexpr std::string_view GrantedKey = "LimitedOffer_Granted";
    /// Seconds left reported before the countdown has started.
    static constexpr int64_t NotStartedSeconds = INT64_MIN / 2;

    LimitedOfferService(PlayerStateData& player, LimitedOfferSettings& settings, LimitedOfferSkinProvider& skins,
                        LimitedOfferMonsterProvider& monster, UpgradesService& upgrades, StorageUtil& storage,
                        qv::GameEnvironment& environment, SkinShopModel& skinShop, MonstersService& monsters);

    bool IsOfferAvailable() const override;
    void InitOfferTimer();
    bool IsTimerStarted() const { return _offerEndDateTime.Ticks != 0; }
    /// Whole seconds from now to the end, toward zero; negative once over, NotStartedSeconds before the start.
    int64_t GetOfferTimeoutSeconds() const;
    bool IsOfferActive() const { return GetOfferTimeoutSeconds() > 0; }

    int64_t GetGemsRewards() const;
    Zelmo::LongFormatter RewardsFormatter() const;
    MonsterType GetRewardMonsterType() const { return _monster.GetRewardMonsterType(); }
    std::shared_ptr<qv::Image> GetRewardMonsterSprite() const { return _monster.GetMonsterSprite(); }
    std::vector<std::shared_ptr<qv::Image>> GetRewardHatsSprites() const;
    void ClaimSkins() { _skins.ClaimSkins(); }
    /// The offered hats' icons, then the reward monster's small picture.
    std::vector<ILoadableAsset*> GetLoadableAssets() const;

    void RequestPurchase();
    /// The purchase failed or was cancelled: nothing is owed.
    void CancelPurchase();
    bool IsPurchaseRequested() const;
    bool IsGranted() const;
    /// Grants the bundle for the offer's purchase, in one commit; the gems fly from `gemsFrom`. False (and
    /// nothing given) when the offer asked for no purchase or the bundle was granted already.
    bool GrantBundle(qv::Vec3 gemsFrom);
    /// What the last grant gave.
    MonsterType GrantedMonster() const { return _grantedMonster; }
    /// Raised after each grant, once the bundle is saved.
    Zelmo::Signal<> BundleGranted;

private:
    Zelmo::DateTime Now() const;
    void ReadEndDate();

    PlayerStateData& _player;
    LimitedOfferSettings& _settings;
    LimitedOfferSkinProvider& _skins;
    LimitedOfferMonsterProvider& _monster;
    UpgradesService& _upgrades;
    StorageUtil& _storage;
    qv::GameEnvironment& _environment;
    SkinShopModel& _skinShop;
    MonstersService& _monsters;
    /// UTC; zero ticks: the countdown has not started.
    Zelmo::DateTime _offerEndDateTime{};
    MonsterType _grantedMonster = MonsterType::Unknown;
};

}  // namespace Game
