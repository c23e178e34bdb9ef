/*
 * Binds what the playable characters need, in one of two sets chosen by IsSuperHeroesEnabled. The
 * model, service, button and introduction are bound either way; the flag decides between the real
 * prize provider with the collection popup and the provider that awards nothing.
 */
#include "game/features/characters/CharactersFeature.h"

#include "game/features/characters/BaseCharactersPopupView.h"
#include "game/features/characters/CharacterSkinProvider.h"
#include "game/features/characters/CharactersButtonController.h"
#include "game/features/characters/CharactersButtonView.h"
#include "game/features/characters/CharactersController.h"
#include "game/features/characters/CharactersIntroPopupController.h"
#include "game/features/characters/CharactersModel.h"
#include "game/features/characters/CharactersPopupController.h"
#include "game/features/characters/CharactersService.h"
#include "game/features/characters/CharactersTooltipView.h"
#include "game/foundation/settings/CharactersSettings.h"

namespace Game {

void CharactersFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    context.Bind<CharactersModel>();
    context.Bind<CharactersService>();
    context.BindFromHierarchy<CharactersButtonView>();
    context.BindFromHierarchy<CharactersIntroPopupView>();
    context.BindController<CharactersController>();
    context.BindController<CharactersButtonController>();
    context.BindController<CharactersIntroPopupController>().NonLazy();
    RegisterPopup<CharactersIntroPopupController>(CharactersIntroPopupController::kPopup);
    // Each branch binds ICharacterSkinProvider exactly once, because CharactersController takes it
    // by reference in both modes.
    if (!context.GetInstance<CharactersSettings>().IsSuperHeroesEnabled) {
        context.Bind<ICharacterSkinProvider, CharacterFakeSkinProvider>();
        return;
    }
    context.Bind<ICharacterSkinProvider, CharacterSkinProvider>();
    context.BindFromHierarchy<CharactersPopupView>();
    context.BindFromHierarchy<CharactersTooltipView>();
    context.BindController<CharactersPopupController>().NonLazy();
    // Registered under the name CharactersButtonController opens while the flag is on; with the
    // flag off the button opens the introduction's popup, registered above for both modes.
    RegisterPopup<CharactersPopupController>(CharactersPopupController::kPopup);
}

}  // namespace Game
