/*
 * Works out how a locked character can be won by matching its unlock types from the settings
 * against the names of the feature services. Nothing is cached, so each call reflects the model
 * and the services as they are now.
 */
#include "game/features/characters/CharactersService.h"

namespace Game {

BaseFeatureService* CharactersService::FindFeatureService(const std::vector<CharacterSkinUnlockType>& unlockTypes) const {
    // The types form the outer loop, so their order decides and not that of the services.
    for (CharacterSkinUnlockType type : unlockTypes) {
        const std::string_view name = qv::EnumName(type);
        for (BaseFeatureService* service : _featureServices)
            if (service && service->GetFeatureName() == name) return service;
    }
    return nullptr;
}

std::string CharactersService::GetFeatureName(int index) const {
    if (_settings.Skins.empty()) return {};
    BaseFeatureService* service = FindFeatureService(_settings.GetSkinData(index).UnlockTypes);
    return service ? service->GetFeatureName() : std::string();
}

std::map<int, CharacterSkinLockedState> CharactersService::GetLockedSkinsByState() const {
    std::map<int, CharacterSkinLockedState> result;
    for (const CharacterSkinModel& record : _model.Skins()) {
        if (record.GetState() != CharacterSkinState::Locked || _settings.Skins.empty()) continue;
        const CharacterSkinData& data = _settings.GetSkinData(record.Index);
        BaseFeatureService* service = FindFeatureService(data.UnlockTypes);
        // The first type must be a feature: Ads followed by Words finds the Words service yet
        // yields Ads, while Words followed by Ads yields Feature or DisabledFeature. Without a
        // matching service the answer is Ads too.
        const bool byFeature = service && !data.UnlockTypes.empty() && data.UnlockTypes.front() != CharacterSkinUnlockType::Ads;
        result[record.Index] = !byFeature ? CharacterSkinLockedState::Ads
                               : service->IsActive() ? CharacterSkinLockedState::Feature
                                                     : CharacterSkinLockedState::DisabledFeature;
    }
    return result;
}

}  // namespace Game
