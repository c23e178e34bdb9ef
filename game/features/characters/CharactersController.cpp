/*
 * Puts the worn character's body on the hero and runs the introduction on level 0. Loading the
 * player's state loads the model and starts a switch; later switches come from the model's
 * SkinChanged signal. SwitchRoutine hides the old body, finds or builds the new one and ends in
 * Wear, which hands it to the hero and announces the hat's place. The prize lists are built only
 * when no introduction is due or after it has closed.
 */
#include "game/features/characters/CharactersController.h"

#include "engine/scene/GameObject.h"
#include "framework/popups/PopupsEvents.h"
#include "game/foundation/core/App.h"
#include "game/foundation/events/CharactersEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

#include <algorithm>

namespace Game {

CharactersController::CharactersController(CharactersModel& model, CharactersSettings& settings, PlayerStateData& player,
                                           Zelmo::IPopupsManager& popups, Zelmo::PopupsControllerData& registry,
                                           HeroView& hero, IAssetsLoader& loader, ICharacterSkinProvider& provider)
    : _model(model), _settings(settings), _player(player), _popups(popups), _registry(registry), _hero(hero), _loader(loader),
      _provider(provider) {
    // One empty slot per character, and this class never resizes the list again, so SwitchRoutine
    // may hold a reference to a slot across its wait for loading.
    _createdCharacters.resize(static_cast<size_t>(std::max(0, _settings.TotalSkins())));
    SetEventsPriority(Zelmo::ControllerEventPriority::Low);
    _model.SkinChanged.AddListener({this, &CharactersController::UpdateSkin});
    AddListener(GameEvents::PlayerStateLoaded, {this, &CharactersController::OnPlayerStateLoaded});
    AddListener(LevelEvents::Loaded, {this, &CharactersController::OnLevelLoaded});
    AddListener(Zelmo::PopupsEvents::Hidden, {this, &CharactersController::OnPopupHidden});
    AddListener(CharactersEvents::HairStyleChanged, {this, &CharactersController::OnHairStyleChanged});
}

bool CharactersController::IsFirstTimeAvailable() const {
    if (_player.LevelNumber() != 0) return false;
    // Turns down only a non-release run in the editor whose settings don't allow the introduction
    // there.
    if (!(App::IsReleaseVersion() || !App::IsEditor() || _settings.IsAvailableInEditor)) return false;
    for (const auto& [name, create] : _registry.RegisteredTypes())
        if (name == kIntroPopup) return true;
    return false;
}

void CharactersController::OnPlayerStateLoaded() {
    _model.LoadState();
    UpdateSkin();
    // When the introduction is due, the lists wait for OnPopupHidden: the provider skips unlocked
    // characters, and all of them are unlocked until that popup closes.
    if (!IsFirstTimeAvailable()) _provider.Initialize();
}

void CharactersController::OnLevelLoaded() {
    if (!IsFirstTimeAvailable()) return;
    _model.UnlockAllSkins();
    _popups.ShowPopup(kIntroPopup);
}

void CharactersController::OnPopupHidden(const std::string& name) {
    if (name != kIntroPopup || !IsFirstTimeAvailable()) return;
    // Order matters: locking comes before saving so that the locked states are stored, and before
    // Initialize so that the provider finds locked characters to list.
    _model.LockNotAppliedSkins();
    // Written at once: otherwise the unlocked characters of the introduction stay in storage until the
    // next choice, and a player who quits now owns them all.
    _model.SaveState();
    _provider.Initialize();
}

void CharactersController::OnHairStyleChanged(const SkinHairStyle& style) {
    // Remembered even with no body shown, for instance during a load; Wear applies it to the next
    // one.
    _hairStyle = style;
    if (CharacterView* body = _activeCharacter.Get()) body->SetHairMesh(style);
}

void CharactersController::OnFootstep() { DispatchEvent(GameEvents::HeroFootstep); }

void CharactersController::UpdateSkin() {
    if (_settings.Skins.empty()) return;
    // The latest switch wins: an earlier one still loading its body is dropped, its body made on the next
    // switch to that character.
    if (_switch) StopRoutine(_switch);
    _switch = StartRoutine(SwitchRoutine(_model.ActiveSkinIndex()));
}

qv::Routine CharactersController::SwitchRoutine(int index) {
    if (CharacterView* shown = _activeCharacter.Get()) {
        shown->Owner().SetActive(false);
        // Pairs with the AddListener in Wear, so a body put on again isn't subscribed a second
        // time.
        shown->Footstep.RemoveListener({this, &CharactersController::OnFootstep});
    }
    // Cleared before the wait, so a routine stopped while loading leaves no hidden body marked as
    // active.
    _activeCharacter = nullptr;
    const int count = _settings.TotalSkins();
    // Brings a stored position back into range: with 9 characters, 12 becomes 8 and -1 becomes 0.
    // The result goes back to the model, so model and body agree.
    index = std::clamp(index, 0, count - 1);
    _model.SetActiveSkinIndexInMemory(index);
    CharacterSkinData& data = _settings.GetSkinData(index);
    auto& slot = _createdCharacters[static_cast<size_t>(index)];
    if (CharacterView* made = slot.Get()) {
        made->Owner().SetActive(true);
        Wear(*made);
        co_return;
    }
    SceneObjectReference& reference = data.LoadableTemplate();
    co_await _loader.Load(reference);
    std::shared_ptr<Zelmo::Template<qv::GameObject>> body = reference.IsLoaded() ? reference.GetInstance() : nullptr;
    // On failure the slot stays empty, so a later switch to this character tries to load it again;
    // until then no body is active.
    if (!body || !body->Build) {
        LogError("The body of character " + data.Name() + " could not be loaded.");
        co_return;
    }
    qv::GameObject& object = body->Build(_hero.Owner().GetScene(), &_hero.Owner());
    CharacterView* view = object.GetComponent<CharacterView>();
    if (!view) view = &object.AddComponent<CharacterView>();
    // Returns at once if creation has already bound the view; Wear needs its renderers, animator
    // and hat object.
    view->Bind();
    slot = view;
    Wear(*view);
}

void CharactersController::Wear(CharacterView& body) {
    _activeCharacter = &body;
    body.Footstep.AddListener({this, &CharactersController::OnFootstep});
    _hero.SetCharacter(body.Renderers(), body.AnimationPlayer());
    body.SetHairMesh(_hairStyle);
    // Sent last, when the hero already has the new renderers and animator and the hair is set.
    DispatchEvent(CharactersEvents::CharacterSet, body.HatRootTransform());
}

}  // namespace Game
