#pragma once
// The word's hat prize: the first Locked hat of the settings' type and rarity from SkinStartIndex on.
// Claiming it unlocks it and puts it on; the popup then dispatches SkinShopEvents::SkinChanged, which saves.
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/settings/WordsSettings.h"

#include <memory>

namespace Game {

class WordsSkinProvider {
public:
    WordsSkinProvider(SkinShopModel& skins, WordsSettings& settings) : _skins(skins), _settings(settings) {}

    SkinType Type() const { return static_cast<SkinType>(_settings.SkinType); }
    SkinRarity Rarity() const { return static_cast<SkinRarity>(_settings.SkinRarity); }
    /// A Locked hat is left that the word can give: one from SkinStartIndex on. Locked hats only before the
    /// start index would promise a prize the claim cannot hand over, so they do not count.
    bool HasAvailableSkins() const;
    /// -1 when none.
    int GetSkinIndex() const;
    /// Null when none.
    SkinData* GetSkinData() const;
    std::shared_ptr<qv::Image> GetSkinSprite() const;
    SpriteReference* GetLoadableSprite() const;
    /// Unlocks and wears the hat; nothing when there is none.
    void ClaimSkin();

private:
    SkinShopModel& _skins;
    WordsSettings& _settings;
};

}  // namespace Game
