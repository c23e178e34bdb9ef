#pragma once
// Answers every question about the standings and the prizes: the ranking, the player's place, the gems of
// each place, a new bot's name, and what the top places win. A playable character comes before a hat
// whenever the characters feature has one for the tournament.
//
//     std::vector<TournamentParticipantModel> table = service.GetSortedParticipants();   // best first
//     int place = service.GetPlayerPlace();                                              // 0 = first
//
// Ranking: stars, highest first, by a stable sort of the bots in their order followed by the player, so the
// player ranks below every bot with as many stars.
//
// Lifetime: one instance for the run of the game; registers itself with the feature services.
#include "game/features/tournament/TournamentEconomyProvider.h"
#include "game/features/tournament/TournamentModel.h"
#include "game/features/tournament/TournamentSkinProvider.h"
#include "game/foundation/utilities/BaseFeatureService.h"
#include "game/foundation/utilities/ICharacterSkinProvider.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class TournamentService : public BaseFeatureService {
public:
    static constexpr const char* kFeatureName = "Tournament";

    TournamentService(BaseFeatureService::List& services, TournamentModel& model, TournamentSettings& settings,
                      TournamentEconomyProvider& economy, TournamentSkinProvider& skins,
                      ICharacterSkinProvider& characters);

    std::string GetFeatureName() const override { return kFeatureName; }
    bool IsActive() const override { return _model.IsTournamentActive(); }

    std::vector<TournamentParticipantModel> GetSortedParticipants() const;
    int GetPlayerPlace() const;
    int64_t GetRewards(int place) const { return _economy.GetRewards(place); }
    int64_t GetPlayerReward() const { return GetRewards(GetPlayerPlace()); }
    /// AdsRewardMultiplier times the player's reward, truncated; the rounding rule is not applied.
    int64_t GetPlayerAdsReward() const;
    /// A name from the list not given out yet in this run; the list starts over once used up.
    std::string GetRandomUniqueName();

    bool HasAvailableMonsters() const { return _skins.HasAvailableMonsters(); }
    std::shared_ptr<qv::Image> GetMonsterSprite() const { return _skins.GetMonsterSprite(); }
    void ClaimMonster() { _skins.ClaimMonster(); }
    bool HasCharacterSkins() const { return _characters.HasAvailableSkins(kFeatureName); }
    bool HasAvailableSkins() const { return HasCharacterSkins() || _skins.HasAvailableSkins(); }
    std::shared_ptr<qv::Image> GetSkinSprite() const;
    void ClaimSkin();
    std::vector<SpriteReference*> GetLoadableSprites() const;

private:
    TournamentModel& _model;
    TournamentSettings& _settings;
    TournamentEconomyProvider& _economy;
    TournamentSkinProvider& _skins;
    ICharacterSkinProvider& _characters;
    std::vector<std::string> _usedNames;
};

}  // namespace Game
