#pragma once
// Hands out locked playable characters as prizes of other features, keyed by the feature's name. Callers
// ask HasAvailableSkins first and fall back to a prize of their own when it is false; the getters and
// ClaimSkin require a character to be available. The characters feature implements it; the features that award
// characters (missions, words, tournament) reach it through this interface.
#include "engine/render/Image.h"
#include "game/foundation/assets/AssetReference.h"

#include <memory>
#include <string>

namespace Game {

class ICharacterSkinProvider {
public:
    virtual ~ICharacterSkinProvider() = default;
    /// Builds the prize lists; runs once the saved state is known and the introduction is not pending.
    virtual void Initialize() = 0;
    virtual bool HasAvailableSkins(const std::string& featureName) const = 0;
    /// The portrait of the next prize character, to load; null when there is none.
    virtual SpriteReference* GetLoadableSprite(const std::string& featureName) = 0;
    /// The loaded portrait of the next prize character; empty when there is none.
    virtual std::shared_ptr<qv::Image> GetSkinSprite(const std::string& featureName) = 0;
    /// The next prize character becomes owned and worn (and is saved).
    virtual void ClaimSkin(const std::string& featureName) = 0;
};

}  // namespace Game
