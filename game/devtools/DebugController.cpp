/*
 * Writes the authored progress into the models in two steps, each of which does nothing outside
 * the editor. Initialization sets the plain values, hats and characters; monsters wait for the
 * event that says their state is loaded. Each count is capped by what exists, so a setting that is
 * too large is harmless to the loops.
 */
#include "game/devtools/DebugController.h"

#include "game/foundation/core/App.h"
#include "game/foundation/events/MonsterEvents.h"

#include <algorithm>

namespace Game {

DebugController::DebugController(GameModel& model, DebugSettings& settings, SkinShopModel& skins, CharactersModel& characters,
                                 MonstersService& monsters)
    : _model(model), _settings(settings), _skins(skins), _characters(characters), _monsters(monsters) {
    AddListener(MonsterEvents::StateLoaded, {this, &DebugController::OnMonstersStateLoaded});
}

void DebugController::OnInitialized() {
    if (!App::IsEditor()) return;
    _model.SetDebugLevel(_settings.Level - 1);
    // A setting below MinPowerLevel is raised to it.
    _model.PowerLevel = std::max(PlayerStateData::MinPowerLevel, _settings.PowerLevel);
    _model.BallLevel = _settings.BallLevel;
    _model.BadgesUnlocked = _settings.UnlockedBadges;
    _model.SetGemsCount(_settings.GemsBalance);

    // UnlockedHats bounds the loop and OwnedHats splits it: with 5 and 2, hats 0 and 1 become
    // owned and 2 to 4 unlocked. An OwnedHats above UnlockedHats adds nothing.
    const int hats = std::min(_skins.GetSkinsCount(SkinType::Hat, SkinRarity::Common), _settings.UnlockedHats);
    for (int i = 0; i < hats; ++i) {
        // The hat the hero wears is owned already; making it merely owned would take it off.
        if (_skins.GetSkinState(SkinType::Hat, SkinRarity::Common, i) == SkinState::Equipped) continue;
        _skins.SetSkinState(SkinType::Hat, SkinRarity::Common, i, i < _settings.OwnedHats ? SkinState::Owned : SkinState::Unlocked);
    }

    const int characters = std::min(static_cast<int>(_characters.Skins().size()), _settings.OwnedCharacters);
    for (int i = 0; i < characters; ++i)
        if (_characters.Skins()[static_cast<size_t>(i)].GetState() != CharacterSkinState::Applied)
            _characters.SetSkinState(i, CharacterSkinState::Unlocked);
}

void DebugController::OnMonstersStateLoaded() {
    if (!App::IsEditor()) return;
    // The same split as for hats, except that the unlocking branch passes over monsters already
    // owned, so they are not set back to merely unlocked.
    const int monsters = std::min(_monsters.GetTotalMonstersCount(), _settings.UnlockedMonsters);
    for (int i = 0; i < monsters; ++i) {
        const MonsterType type = _monsters.GetMonsterByIndex(i);
        if (i < _settings.OwnedMonsters)
            _monsters.PurchaseMonster(type);
        else if (_monsters.IsMonsterNotOwned(type))
            _monsters.UnlockMonster(type);
    }
}

}  // namespace Game
