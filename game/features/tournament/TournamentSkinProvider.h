#pragma once
// The prizes of the top places: the first monster of the unlock queue the player does not own (for the
// first place), and the first Locked hat of the settings' type and rarity from SkinStartIndex on.
#include "framework/popups/IPopupsManager.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/services/MonstersService.h"
#include "game/foundation/settings/TournamentSettings.h"

#include <memory>
#include <vector>

namespace Game {

class TournamentSkinProvider {
public:
    TournamentSkinProvider(TournamentSettings& settings, MonstersService& monsters, Zelmo::IPopupsManager& popups,
                           SkinShopModel& skins)
        : _settings(settings), _monsters(monsters), _popups(popups), _skins(skins) {}

    /// Unknown when the player owns every monster.
    MonsterType GetMonsterType() const;
    bool HasAvailableMonsters() const { return GetMonsterType() != MonsterType::Unknown; }
    std::shared_ptr<qv::Image> GetMonsterSprite() const;
    /// Queues "MonsterUnlock" with the monster, free; the unlock is that popup's work.
    void ClaimMonster();

    /// A Locked hat is left that the prize can give: one from SkinStartIndex on. Locked hats only before the
    /// start index would promise a prize the claim cannot hand over, so they do not count.
    bool HasAvailableSkins() const;
    /// -1 when none.
    int GetSkinIndex() const;
    /// Null when none.
    SkinData* GetSkinData() const;
    std::shared_ptr<qv::Image> GetSkinSprite() const;
    /// Unlocks the hat and puts it on; nothing when none is left.
    void ClaimSkin();
    /// The hat's picture, then the monster's, each when there is a prize.
    std::vector<SpriteReference*> GetLoadableSprites() const;

private:
    TournamentSettings& _settings;
    MonstersService& _monsters;
    Zelmo::IPopupsManager& _popups;
    SkinShopModel& _skins;
};

}  // namespace Game
