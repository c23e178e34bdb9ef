#include "game/features/characters/CharactersFeature.h"

#include "game/features/characters/CharacterSkinProvider.h"
#include "game/features/characters/CharactersController.h"
#include "game/features/characters/CharactersModel.h"
#include "game/features/characters/CharactersService.h"
#include "game/foundation/settings/CharactersSettings.h"

namespace Game {

void CharactersFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    context.Bind<CharactersModel>();
    context.Bind<CharactersService>();
    context.BindController<CharactersController>();
    if (!context.GetInstance<CharactersSettings>().IsSuperHeroesEnabled) {
        context.Bind<ICharacterSkinProvider, CharacterFakeSkinProvider>();
        return;
    }
    context.Bind<ICharacterSkinProvider, CharacterSkinProvider>();
}

}  // namespace Game
