/*
 * Ranks the player against the bots and chooses where the skin prize comes from, reading the model
 * afresh on each call. The place feeds the plain reward, and that feeds the video reward.
 * GetSkinSprite and ClaimSkin make the same choice between character and hat, so the picture
 * matches the prize as long as availability does not change between the calls.
 */
#include "game/features/tournament/TournamentService.h"

#include "engine/math/Math.h"
#include "framework/extensions/ListExtensions.h"

#include <algorithm>

namespace Game {

TournamentService::TournamentService(BaseFeatureService::List& services, TournamentModel& model,
                                     TournamentSettings& settings, TournamentEconomyProvider& economy,
                                     TournamentSkinProvider& skins, ICharacterSkinProvider& characters)
    : BaseFeatureService(services),
      _model(model),
      _settings(settings),
      _economy(economy),
      _skins(skins),
      _characters(characters) {}

std::vector<TournamentParticipantModel> TournamentService::GetSortedParticipants() const {
    std::vector<TournamentParticipantModel> participants = _model.Bots;
    participants.push_back(_model.Player);
    std::stable_sort(participants.begin(), participants.end(),
                     [](const TournamentParticipantModel& a, const TournamentParticipantModel& b) { return a.Stars > b.Stars; });
    return participants;
}

// Equals the player's index in GetSortedParticipants without sorting: for bots with 30, 20, 20 and
// 10 stars and a player with 20, three bots count and the place is 3. The >= must agree with the
// sort's order, or table and reward would differ on ties.
int TournamentService::GetPlayerPlace() const {
    // The bots with more stars than the player, and those with as many: they rank first.
    int place = 0;
    for (const TournamentParticipantModel& bot : _model.Bots)
        if (bot.Stars >= _model.Player.Stars) ++place;
    return place;
}

int64_t TournamentService::GetPlayerAdsReward() const {
    // A multiplier of 2.5 on a reward of 125 gives 312.5, returned as 312.
    return qv::SaturatingCast<int64_t>(_settings.AdsRewardMultiplier * static_cast<float>(GetPlayerReward()));
}

std::string TournamentService::GetRandomUniqueName() {
    if (_settings.NamesList.empty()) return {};
    std::vector<std::string> candidates;
    for (const std::string& name : _settings.NamesList)
        if (std::find(_usedNames.begin(), _usedNames.end(), name) == _usedNames.end() &&
            std::find(candidates.begin(), candidates.end(), name) == candidates.end())
            candidates.push_back(name);
    if (candidates.empty()) {
        // With the whole list used up, the record is wiped and names may repeat from here on.
        _usedNames.clear();
        candidates = _settings.NamesList;
    }
    std::string name = Zelmo::ListExtensions::GetRandom(candidates);
    _usedNames.push_back(name);
    return name;
}

std::shared_ptr<qv::Image> TournamentService::GetSkinSprite() const {
    return HasCharacterSkins() ? _characters.GetSkinSprite(kFeatureName) : _skins.GetSkinSprite();
}

void TournamentService::ClaimSkin() {
    if (HasCharacterSkins())
        _characters.ClaimSkin(kFeatureName);
    else
        _skins.ClaimSkin();
}

std::vector<SpriteReference*> TournamentService::GetLoadableSprites() const {
    // The hat's and the monster's pictures stay in the list even when a character takes the hat's
    // place as the prize.
    std::vector<SpriteReference*> sprites = _skins.GetLoadableSprites();
    if (HasCharacterSkins())
        if (SpriteReference* character = _characters.GetLoadableSprite(kFeatureName)) sprites.push_back(character);
    return sprites;
}

}  // namespace Game
