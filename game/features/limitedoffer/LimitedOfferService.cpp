/*
 * Keeps the offer's state in the preferences store and pays the bundle out. The constructor reads
 * a saved end time when progress is available; InitOfferTimer writes one only if none is known,
 * and the seconds left and the availability follow from it. A purchase goes from RequestPurchase
 * to either CancelPurchase or GrantBundle, with the pending mark in storage linking the calls
 * across restarts. The monster and skin providers choose the contents, which are worked out afresh
 * on each query.
 */
#include "game/features/limitedoffer/LimitedOfferService.h"

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "game/foundation/core/App.h"
#include "game/foundation/utilities/DateTimeUtil.h"

#include <charconv>

namespace Game {

LimitedOfferService::LimitedOfferService(PlayerStateData& player, LimitedOfferSettings& settings,
                                         LimitedOfferSkinProvider& skins, LimitedOfferMonsterProvider& monster,
                                         UpgradesService& upgrades, StorageUtil& storage,
                                         qv::GameEnvironment& environment, SkinShopModel& skinShop,
                                         MonstersService& monsters)
    : _player(player), _settings(settings), _skins(skins), _monster(monster), _upgrades(upgrades), _storage(storage),
      _environment(environment), _skinShop(skinShop), _monsters(monsters) {
    if (App::IsProgressAvailable()) ReadEndDate();
}

void LimitedOfferService::ReadEndDate() {
    const std::optional<std::string> text = _storage.Store().GetString(EndDateTimeKey);
    if (!text) return;
    int64_t binary = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), binary);
    // The whole text must be a number: "123x" parses as 123 but stops before the x, so it counts
    // as unreadable.
    if (error == std::errc() && end == text->data() + text->size()) {
        _offerEndDateTime = Zelmo::DateTime::FromBinary(binary);
        return;
    }
    // An end that cannot be read means the offer is over: it must not come back with a fresh countdown. The
    // key is written again with an end long past, so the next start reads it cleanly.
    qv::Log::Warning("[LimitedOfferService] the saved end \"{}\" cannot be read: the offer is over", *text);
    _offerEndDateTime = {Zelmo::DateTime::UnixEpochTicks};
    _storage.Store().SetString(EndDateTimeKey, DateTimeUtil::ToBinaryString(_offerEndDateTime));
    _storage.Store().Save();
}

Zelmo::DateTime LimitedOfferService::Now() const { return DateTimeUtil::Now(_environment.clock); }

bool LimitedOfferService::IsOfferAvailable() const {
    // Before the first showing neither condition on the left holds, so NotStartedSeconds does not
    // rule the offer out. An offer marked as shown but without a known end does fail here, because
    // that value is far below 1.
    if ((_player.IsLimitedOfferShown() || IsTimerStarted()) && GetOfferTimeoutSeconds() < 1) return false;
    if (!App::IsReleaseVersion() && App::IsEditor() && !_settings.IsAvailableInEditor) return false;
    if (IsGranted()) return false;
    return _monster.IsMonsterAvailable() && _skins.HasSkinsForOffer();
}

void LimitedOfferService::InitOfferTimer() {
    // Later showings keep the first end, so reopening cannot extend the offer: with 3600 seconds
    // and a first showing at 12:00, it still ends at 13:00 when reopened at 12:40.
    if (IsTimerStarted()) return;
    _offerEndDateTime = {Now().Ticks + int64_t{_settings.TimerInSeconds} * Zelmo::DateTime::TicksPerSecond};
    _storage.Store().SetString(EndDateTimeKey, DateTimeUtil::ToBinaryString(_offerEndDateTime));
    _storage.Store().Save();
}

int64_t LimitedOfferService::GetOfferTimeoutSeconds() const {
    if (!IsTimerStarted()) return NotStartedSeconds;
    return (_offerEndDateTime.Ticks - Now().Ticks) / Zelmo::DateTime::TicksPerSecond;
}

int64_t LimitedOfferService::GetGemsRewards() const {
    std::vector<Zelmo::LongRoundingRule::Rule> rules;
    for (const RoundingRuleData& rule : _settings.RewardsRoundingRule) rules.push_back({rule.MinValue, rule.Divider});
    const float amount = _settings.GemsRewardsMultiplier * static_cast<float>(_upgrades.GetBasePrice());
    // With a multiplier of 2.5 and a base price of 610 the amount is 1525 before the rounding
    // rules apply. The saturating cast holds a product too large for int64_t at the type's limit.
    return Zelmo::LongRoundingRule(std::move(rules)).Round(qv::SaturatingCast<int64_t>(amount));
}

Zelmo::LongFormatter LimitedOfferService::RewardsFormatter() const {
    std::vector<Zelmo::LongFormatter::Rule> rules;
    for (const FormatRuleData& rule : _settings.RewardsFormatter) rules.push_back({rule.MinValue, rule.Divider, rule.Format});
    return Zelmo::LongFormatter(std::move(rules));
}

std::vector<std::shared_ptr<qv::Image>> LimitedOfferService::GetRewardHatsSprites() const {
    std::vector<std::shared_ptr<qv::Image>> sprites;
    for (SkinData* skin : _skins.GetOfferedSkins()) sprites.push_back(skin->Sprite());
    return sprites;
}

std::vector<ILoadableAsset*> LimitedOfferService::GetLoadableAssets() const {
    std::vector<ILoadableAsset*> assets;
    for (SkinData* skin : _skins.GetOfferedSkins())
        if (skin->SpriteReference()) assets.push_back(skin->SpriteReference());
    if (_monster.IsMonsterAvailable()) assets.push_back(&_monster.GetLoadableSprite());
    return assets;
}

void LimitedOfferService::RequestPurchase() {
    _storage.Store().SetInt(PurchaseKey, 1);
    _storage.Store().Save();
}

void LimitedOfferService::CancelPurchase() {
    if (!_storage.Store().HasKey(PurchaseKey)) return;
    _storage.Store().DeleteKey(PurchaseKey);
    _storage.Store().Save();
}

bool LimitedOfferService::IsPurchaseRequested() const { return _storage.Store().GetInt(PurchaseKey, 0) > 0; }

bool LimitedOfferService::IsGranted() const { return _storage.Store().GetInt(GrantedKey, 0) > 0; }

bool LimitedOfferService::GrantBundle(qv::Vec3 gemsFrom) {
    if (!IsPurchaseRequested() || IsGranted()) return false;
    // Read before anything is granted: once the configured monster is owned, the provider answers
    // with a different one, and GrantedMonster would name a monster that was not given.
    const MonsterType monster = GetRewardMonsterType();
    {
        StorageUtil::Transaction grant(_storage);
        _player.IncreaseGemsCount({GetGemsRewards(), gemsFrom, GemsChangerGroupType::IAP, GemsChangerId::LimitedOffer});
        ClaimSkins();
        _skinShop.SaveState();
        if (monster != MonsterType::Unknown) {
            _monsters.SetMonsterState(monster, MonsterProgressState::Owned);
            _monsters.SaveMonstersState();
        }
        _storage.Store().SetInt(GrantedKey, 1);
        _storage.Store().DeleteKey(PurchaseKey);
    }
    // Set after the transaction's scope has closed and before the signal is raised, so a listener
    // that reads GrantedMonster gets the monster of this grant.
    _grantedMonster = monster;
    BundleGranted.Invoke();
    return true;
}

}  // namespace Game
