#pragma once
// Tells how each locked character can be won now, from its unlock types and the feature services present.
//
//     for (auto& [index, state] : service.GetLockedSkinsByState()) ...   // Ads, Feature or DisabledFeature
//
// A character's unlock types are walked in order; the first one whose name a present feature service
// reports ("Words", "Tournament", "Missions") names its feature. Ads names no feature.
#include "game/features/characters/CharactersModel.h"
#include "game/foundation/settings/CharactersSettings.h"
#include "game/foundation/utilities/BaseFeatureService.h"

#include <map>
#include <string>
#include <vector>

namespace Game {

class CharactersService {
public:
    CharactersService(BaseFeatureService::List& featureServices, CharactersModel& model, CharactersSettings& settings)
        : _featureServices(featureServices), _model(model), _settings(settings) {}

    /// The first present feature service named by one of `unlockTypes`, in their order; null when none.
    BaseFeatureService* FindFeatureService(const std::vector<CharacterSkinUnlockType>& unlockTypes) const;
    /// The feature that awards the character at `index`; empty when none is present.
    std::string GetFeatureName(int index) const;
    /// Every Locked character by position, in ascending order, with how it can be won now.
    std::map<int, CharacterSkinLockedState> GetLockedSkinsByState() const;

private:
    BaseFeatureService::List& _featureServices;
    CharactersModel& _model;
    CharactersSettings& _settings;
};

}  // namespace Game
