#pragma once
// What both characters popups do: at each show, lay out the grid (owned characters first, then those that
// videos unlock, then those a running feature awards, then those of features switched off), load the
// portraits, and wear an owned character when its card is tapped. The close button hides the popup.
//
//     class CharactersIntroPopupController : public BaseCharactersPopupController { ... };   // adds nothing
//     popups.ShowPopup("CharactersIntro");
//
// Choosing saves the model at once (CharactersModel::SetActiveSkinIndex) and dispatches
// CharactersEvents::CharacterChosen. Taps on the worn character or on a locked one do nothing here.
//
// Lifetime: created by the popup manager at start; the grid is rebuilt from the model at every show.
#include "framework/popups/BasePopupController.h"
#include "game/features/characters/BaseCharactersPopupView.h"
#include "game/features/characters/CharacterSkinModel.h"
#include "game/features/characters/CharactersModel.h"
#include "game/features/characters/CharactersService.h"
#include "game/foundation/datatypes/LoadableSpriteViewsList.h"
#include "game/foundation/settings/CharactersSettings.h"
#include "game/services/localization/LocalizationService.h"

#include <map>
#include <string>
#include <vector>

namespace Game {

class BaseCharactersPopupController : public Zelmo::BasePopupController<> {
public:
    BaseCharactersPopupController(LocalizationService& localization, CharactersService& service,
                                  BaseCharactersPopupView& view, CharactersModel& model, CharactersSettings& settings,
                                  LoadableSpriteViewsList& loadableSprites);

    /// The characters' positions in grid order, as laid out at the last show.
    const std::vector<int>& SortedSkins() const { return _sortedSkinModels; }

    /// Owned ascending, then video-locked descending, then feature-locked descending, then switched-off
    /// features ascending.
    static std::vector<int> SortSkins(const std::vector<CharacterSkinModel>& skins,
                                      const std::map<int, CharacterSkinLockedState>& lockedSkinsByState);

protected:
    void OnPopupShown() override;
    virtual void OnButtonClicked(int position);
    void OnConfirmClicked();
    /// Wears the character at grid position `position`.
    void ActivateSkin(int position);
    /// The character at grid position `position`, or -1.
    int SkinAt(int position) const;
    CharacterSkinLockedState LockedState(int skin) const;
    /// The feature's name in the player's language; the name itself when the texts lack it.
    std::string FeatureTitle(const std::string& featureName);

    LocalizationService& _localization;
    CharactersService& _service;
    BaseCharactersPopupView& _view;
    CharactersModel& _model;
    CharactersSettings& _settings;
    LoadableSpriteViewsList& _loadableSprites;
    std::map<int, CharacterSkinLockedState> _lockedSkinsByState;
    std::vector<int> _sortedSkinModels;

private:
    void FillButton(CharactersPopupButtonView& button, int skin);
};

}  // namespace Game
