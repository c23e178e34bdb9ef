/*
 * Keeps, per feature, a list of the locked characters that feature can award, and hands out the
 * front of a list. Initialize fills the lists from the services and the model's records, and the
 * queries and the claim all go through First. A claim changes only the model; OnSkinChanged, run
 * by the model's SkinChanged signal, takes the active character out of the lists.
 */
#include "game/features/characters/CharacterSkinProvider.h"

#include <algorithm>

namespace Game {

CharacterSkinProvider::CharacterSkinProvider(CharactersSettings& settings, BaseFeatureService::List& featureServices,
                                             CharactersModel& model)
    : _settings(settings), _featureServices(featureServices), _model(model) {
    _model.SkinChanged.AddListener({this, &CharacterSkinProvider::OnSkinChanged});
}

void CharacterSkinProvider::Initialize() {
    // Rebuilt rather than appended to: the introduction may close more than once in a run.
    _skinsIndexesByFeatureName.clear();
    // Services with nothing to award still get an empty list, and the pass below adds only to
    // lists made here, so a type without a service is passed over.
    for (BaseFeatureService* service : _featureServices)
        if (service) _skinsIndexesByFeatureName.try_emplace(service->GetFeatureName());
    for (const CharacterSkinModel& record : _model.Skins()) {
        if (_model.IsSkinUnlocked(record.Index) || _settings.Skins.empty()) continue;
        for (CharacterSkinUnlockType type : _settings.GetSkinData(record.Index).UnlockTypes) {
            auto list = _skinsIndexesByFeatureName.find(std::string(qv::EnumName(type)));
            if (list == _skinsIndexesByFeatureName.end()) continue;
            list->second.push_back(record.Index);
            // The first unlock type with a list wins: a character naming two present features goes
            // only to the one named first.
            break;
        }
    }
}

void CharacterSkinProvider::OnSkinChanged() {
    // Erasing by value does nothing in a list that lacks the character.
    for (auto& [name, list] : _skinsIndexesByFeatureName) std::erase(list, _model.ActiveSkinIndex());
}

int CharacterSkinProvider::First(const std::string& featureName) const {
    auto it = _skinsIndexesByFeatureName.find(featureName);
    return it == _skinsIndexesByFeatureName.end() || it->second.empty() ? -1 : it->second.front();
}

bool CharacterSkinProvider::HasAvailableSkins(const std::string& featureName) const { return First(featureName) >= 0; }

SpriteReference* CharacterSkinProvider::GetLoadableSprite(const std::string& featureName) {
    const int index = First(featureName);
    if (index < 0) {
        LogError("No character is left to award for " + featureName + ".");
        return nullptr;
    }
    return &_settings.GetSkinData(index).LoadableSprite();
}

std::shared_ptr<qv::Image> CharacterSkinProvider::GetSkinSprite(const std::string& featureName) {
    SpriteReference* sprite = GetLoadableSprite(featureName);
    return sprite ? sprite->GetInstance() : nullptr;
}

void CharacterSkinProvider::ClaimSkin(const std::string& featureName) {
    const int index = First(featureName);
    if (index < 0) {
        LogError("No character is left to award for " + featureName + ".");
        return;
    }
    _model.SetActiveSkinIndex(index);
}

}  // namespace Game
