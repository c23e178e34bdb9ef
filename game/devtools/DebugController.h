#pragma once
// Seeds a development run in the authoring editor with the progress DebugSettings authors: level, power,
// eggs, gems, badges, hats, characters and monsters.
//
//     context.BindController<DebugController>();   // development builds; acts only in the editor
//
// An editor run of a development build loads no saved progress, and the root context gives it a store of its
// own: what is seeded here (and whatever the run saves) never reaches the player's saved progress.
// Hats and characters change in memory; the monsters follow the monsters' state as it is loaded.
#include "framework/core/Controller.h"
#include "game/devtools/DebugSettings.h"
#include "game/features/characters/CharactersModel.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/MonstersService.h"

namespace Game {

class DebugController : public Zelmo::Controller {
public:
    DebugController(GameModel& model, DebugSettings& settings, SkinShopModel& skins, CharactersModel& characters,
                    MonstersService& monsters);

protected:
    void OnInitialized() override;

private:
    void OnMonstersStateLoaded();

    GameModel& _model;
    DebugSettings& _settings;
    SkinShopModel& _skins;
    CharactersModel& _characters;
    MonstersService& _monsters;
};

}  // namespace Game
