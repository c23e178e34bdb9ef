#pragma once
// Keeps the hero's visible body equal to the worn character: loads and copies each body once under the hero
// view, shows the worn one and hides the rest, hands its renderers and animator to the hero view, keeps the
// hair style the hat asks for, turns the body's footsteps into GameEvents::HeroFootstep and tells the game
// where the hat goes (CharactersEvents::CharacterSet).
//
// It also runs the first level's introduction: while the saved level number is 0, each level load unlocks
// every character for the moment and opens "CharactersIntro"; when that popup closes, every character but
// the worn one locks again, the model is saved at once and the prize lists are built. Without a registered
// "CharactersIntro" popup there is no introduction and the prize lists are built at once.
//
// Lifetime: created with the controller tree; bodies live for the run of the game, hidden when not worn.
// Listeners run at priority Low, after the controllers that react to the same level events.
#include "engine/routines/Routine.h"
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "framework/popups/PopupsControllerData.h"
#include "game/features/characters/CharacterView.h"
#include "game/features/characters/CharactersModel.h"
#include "game/features/characters/ICharacterSkinProvider.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/settings/CharactersSettings.h"
#include "game/gameplay/hero/HeroView.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class CharactersController : public Zelmo::Controller {
public:
    static constexpr const char* kIntroPopup = "CharactersIntro";

    CharactersController(CharactersModel& model, CharactersSettings& settings, PlayerStateData& player,
                         Zelmo::IPopupsManager& popups, Zelmo::PopupsControllerData& registry, HeroView& hero,
                         IAssetsLoader& loader, ICharacterSkinProvider& provider);

    /// The first level's introduction is due: level 0, outside the editor (or allowed there), with its popup.
    bool IsFirstTimeAvailable() const;
    CharacterView* ActiveCharacter() const { return _activeCharacter.Get(); }
    /// The bodies made so far, one slot per character.
    const std::vector<qv::Handle<CharacterView>>& CreatedCharacters() const { return _createdCharacters; }
    SkinHairStyle HairStyle() const { return _hairStyle; }

    void UpdateSkin();

private:
    void OnPlayerStateLoaded();
    void OnLevelLoaded();
    void OnPopupHidden(const std::string& name);
    void OnHairStyleChanged(const SkinHairStyle& style);
    void OnFootstep();
    qv::Routine SwitchRoutine(int index);
    void Wear(CharacterView& body);

    CharactersModel& _model;
    CharactersSettings& _settings;
    PlayerStateData& _player;
    Zelmo::IPopupsManager& _popups;
    Zelmo::PopupsControllerData& _registry;
    HeroView& _hero;
    IAssetsLoader& _loader;
    ICharacterSkinProvider& _provider;

    std::vector<qv::Handle<CharacterView>> _createdCharacters;
    SkinHairStyle _hairStyle = SkinHairStyle::Cropped;
    qv::Handle<CharacterView> _activeCharacter;
    std::shared_ptr<Zelmo::ZelmoRoutine> _switch;
};

}  // namespace Game
