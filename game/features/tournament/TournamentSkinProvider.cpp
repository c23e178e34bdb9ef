/*
 * Works out the next monster and hat to win from the current ownership each time it is asked, and
 * keeps no record of a chosen prize. Picture and claim therefore agree only while ownership stays
 * the same between them. A hat is unlocked here directly, while a monster is only passed on to a
 * popup.
 */
#include "game/features/tournament/TournamentSkinProvider.h"

#include "game/foundation/datatypes/MonsterTeamData.h"
#include "game/foundation/datatypes/PopupType.h"

#include <string>

namespace Game {

MonsterType TournamentSkinProvider::GetMonsterType() const {
    for (int i = 0; i < _monsters.GetTotalMonstersCount(); ++i) {
        const MonsterType type = _monsters.GetMonsterByIndex(i);
        if (_monsters.IsMonsterNotOwned(type)) return type;
    }
    return MonsterType::Unknown;
}

std::shared_ptr<qv::Image> TournamentSkinProvider::GetMonsterSprite() const {
    const MonsterType type = GetMonsterType();
    return type == MonsterType::Unknown ? nullptr : _monsters.GetSmallSprite(type);
}

void TournamentSkinProvider::ClaimMonster() {
    const MonsterType type = GetMonsterType();
    if (type == MonsterType::Unknown) return;
    _popups.ShowPopup(std::string(PopupType::MonsterUnlock), MonsterUnlockData{type, true});
}

bool TournamentSkinProvider::HasAvailableSkins() const {
    // With a start index of 3 and only hat 1 locked, the index is -1 and no hat is offered, though
    // a locked one exists.
    return _skins.HasLockedSkins(_settings.SkinType, _settings.SkinRarity) && GetSkinIndex() >= 0;
}

int TournamentSkinProvider::GetSkinIndex() const {
    return _skins.GetFirstLockedSkinIndex(_settings.SkinType, _settings.SkinRarity, _settings.SkinStartIndex);
}

SkinData* TournamentSkinProvider::GetSkinData() const {
    const int index = GetSkinIndex();
    return index < 0 ? nullptr : &_skins.GetSkinData(_settings.SkinType, _settings.SkinRarity, index);
}

std::shared_ptr<qv::Image> TournamentSkinProvider::GetSkinSprite() const {
    SkinData* skin = GetSkinData();
    return skin ? skin->Sprite() : nullptr;
}

void TournamentSkinProvider::ClaimSkin() {
    // Read once and kept for both calls: after the unlock, GetSkinIndex would no longer give this
    // hat, and the wrong one would be put on.
    const int index = GetSkinIndex();
    if (index < 0) return;
    _skins.SetSkinUnlocked(_settings.SkinType, _settings.SkinRarity, index);
    _skins.SetActiveSkin(_settings.SkinType, _settings.SkinRarity, index);
}

std::vector<SpriteReference*> TournamentSkinProvider::GetLoadableSprites() const {
    std::vector<SpriteReference*> sprites;
    if (HasAvailableSkins())
        if (SkinData* skin = GetSkinData(); skin && skin->SpriteReference()) sprites.push_back(skin->SpriteReference());
    const MonsterType type = GetMonsterType();
    if (type != MonsterType::Unknown) sprites.push_back(&_monsters.GetSmallLoadableSprite(type));
    return sprites;
}

}  // namespace Game
