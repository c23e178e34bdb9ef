#pragma once
// The hat of the large gift: the first Locked hat of the settings' type and rarity from SkinStartIndex on.
// Claiming it unlocks it and puts it on.
#include "framework/core/IEventDispatcher.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/settings/DailyGiftsSettings.h"

#include <memory>

namespace Game {

class DailyGiftsSkinProvider {
public:
    DailyGiftsSkinProvider(SkinShopModel& skins, DailyGiftsSettings& settings, Zelmo::IEventDispatcher& dispatcher)
        : _skins(skins), _settings(settings), _dispatcher(dispatcher) {}

    SkinType Type() const { return static_cast<SkinType>(_settings.SkinType); }
    SkinRarity Rarity() const { return static_cast<SkinRarity>(_settings.SkinRarity); }
    /// A Locked hat is left that the gift can give: one from SkinStartIndex on. Locked hats only before the
    /// start index would promise a prize the claim cannot hand over, so they do not count.
    bool HasAvailableSkins() const;
    /// -1 when none.
    int GetSkinIndex() const;
    /// Null when none.
    SkinData* GetSkinData() const;
    std::shared_ptr<qv::Image> GetSkinSprite() const;
    SpriteReference* GetLoadableSprite() const;
    /// Unlocks and wears the hat when there is one, then always dispatches SkinChanged, so the hero and the
    /// catalogue's save follow.
    void ClaimSkin();

private:
    SkinShopModel& _skins;
    DailyGiftsSettings& _settings;
    Zelmo::IEventDispatcher& _dispatcher;
};

}  // namespace Game
