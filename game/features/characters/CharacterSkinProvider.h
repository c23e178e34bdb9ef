#pragma once
// The prize lists of the characters: for each feature service present, the locked characters it awards,
// in ascending position. A character sits in at most one list, and once worn (claimed, bought or chosen)
// it leaves every list.
//
// Lifetime: a controller of the root context; lists are built by Initialize and live for the run.
#include "framework/core/Controller.h"
#include "game/features/characters/CharactersModel.h"
#include "game/features/characters/ICharacterSkinProvider.h"
#include "game/foundation/settings/CharactersSettings.h"
#include "game/foundation/utilities/BaseFeatureService.h"

#include <map>
#include <string>
#include <vector>

namespace Game {

class CharacterSkinProvider : public Zelmo::Controller, public ICharacterSkinProvider {
public:
    CharacterSkinProvider(CharactersSettings& settings, BaseFeatureService::List& featureServices, CharactersModel& model);

    /// Rebuilds the lists from the services and states now; calling it again is harmless.
    void Initialize() override;
    bool HasAvailableSkins(const std::string& featureName) const override;
    SpriteReference* GetLoadableSprite(const std::string& featureName) override;
    std::shared_ptr<qv::Image> GetSkinSprite(const std::string& featureName) override;
    void ClaimSkin(const std::string& featureName) override;

    const std::map<std::string, std::vector<int>>& Lists() const { return _skinsIndexesByFeatureName; }

private:
    void OnSkinChanged();
    /// The first character of the feature's list, or -1.
    int First(const std::string& featureName) const;

    CharactersSettings& _settings;
    BaseFeatureService::List& _featureServices;
    CharactersModel& _model;
    std::map<std::string, std::vector<int>> _skinsIndexesByFeatureName;
};

/// The provider while the full characters feature is off: no feature ever gets a character.
class CharacterFakeSkinProvider : public ICharacterSkinProvider {
public:
    void Initialize() override {}
    bool HasAvailableSkins(const std::string&) const override { return false; }
    SpriteReference* GetLoadableSprite(const std::string&) override { return nullptr; }
    std::shared_ptr<qv::Image> GetSkinSprite(const std::string&) override { return nullptr; }
    void ClaimSkin(const std::string&) override {}
};

}  // namespace Game
