#pragma once
// The missions' best prize when it is a hat: the first locked hat of the settings' bundle at or after
// SkinStartIndex.
//
//     if (provider.HasAvailableSkins()) provider.ClaimSkin();   // unlocked and worn; the caller dispatches
//                                                               // SkinShopEvents::SkinChanged, which saves
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/settings/MissionsSettings.h"

#include <memory>

namespace Game {

class MissionsSkinProvider {
public:
    MissionsSkinProvider(SkinShopModel& skins, MissionsSettings& settings) : _skins(skins), _settings(settings) {}

    bool HasAvailableSkins() const;
    /// -1 when no locked hat lies at or after SkinStartIndex.
    int GetSkinIndex() const;
    /// Null when there is none.
    SkinData* GetSkinData() const;
    SpriteReference* GetLoadableSprite() const;
    std::shared_ptr<qv::Image> GetSkinSprite() const;
    /// Unlocks the hat and puts it on; nothing when there is none.
    void ClaimSkin();

private:
    SkinShopModel& _skins;
    MissionsSettings& _settings;
};

}  // namespace Game
