#pragma once
// "CharactersIntro": the first level's free choice. Every character is unlocked for it (CharactersController
// does that before opening it), so any tap wears that character; "continue" closes it, and the characters
// not chosen lock again.
#include "game/features/characters/BaseCharactersPopupController.h"

namespace Game {

class CharactersIntroPopupController : public BaseCharactersPopupController {
public:
    static constexpr const char* kPopup = "CharactersIntro";

    CharactersIntroPopupController(LocalizationService& localization, CharactersService& service,
                                   CharactersIntroPopupView& view, CharactersModel& model, CharactersSettings& settings,
                                   LoadableSpriteViewsList& loadableSprites)
        : BaseCharactersPopupController(localization, service, view, model, settings, loadableSprites) {}
};

}  // namespace Game
