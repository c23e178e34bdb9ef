/*
 * Lays out the character grid at each show and changes the worn character when an owned card is
 * tapped. A show takes the locked states from the service, sorts the characters into grid order
 * and fills one card for each. Two kinds of number are in use: a position is a place in the grid,
 * a skin is a character's index in the model and settings, and SkinAt turns the first into the
 * second.
 */
#include "game/features/characters/BaseCharactersPopupController.h"

#include "game/foundation/events/CharactersEvents.h"
#include "game/foundation/events/GameEvents.h"

#include <algorithm>

namespace Game {

BaseCharactersPopupController::BaseCharactersPopupController(LocalizationService& localization, CharactersService& service,
                                                             BaseCharactersPopupView& view, CharactersModel& model,
                                                             CharactersSettings& settings,
                                                             LoadableSpriteViewsList& loadableSprites)
    : BasePopupController(view), _localization(localization), _service(service), _view(view), _model(model),
      _settings(settings), _loadableSprites(loadableSprites) {
    _view.CloseClicked.AddListener({this, &BaseCharactersPopupController::OnConfirmClicked});
    _view.ButtonClicked.AddListener({this, &BaseCharactersPopupController::OnButtonClicked});
}

// The map runs through its indexes in ascending order, and inserting at the front of a group
// reverses it. With 0 and 2 owned, 1 and 5 for videos, 3 and 4 for running features, and 6 and 7
// switched off, the result is 0, 2, 5, 1, 4, 3, 6, 7.
std::vector<int> BaseCharactersPopupController::SortSkins(const std::vector<CharacterSkinModel>& skins,
                                                          const std::map<int, CharacterSkinLockedState>& lockedSkinsByState) {
    std::vector<int> sorted;
    for (const CharacterSkinModel& record : skins)
        if (record.IsOwned()) sorted.push_back(record.Index);
    // Fixed before the locked characters join the list: it marks where the video group starts.
    const size_t owned = sorted.size();
    size_t videos = 0;
    for (const auto& [index, state] : lockedSkinsByState) {
        switch (state) {
            case CharacterSkinLockedState::Ads:
                sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(owned), index);
                ++videos;
                break;
            case CharacterSkinLockedState::Feature:
                // The feature group starts after the videos inserted so far; a video inserted
                // later pushes it back by one, and the counter follows.
                sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(owned + videos), index);
                break;
            case CharacterSkinLockedState::DisabledFeature: sorted.push_back(index); break;
        }
    }
    return sorted;
}

void BaseCharactersPopupController::OnPopupShown() {
    // Stored before the cards are filled, because FillButton reads it again through LockedState.
    _lockedSkinsByState = _service.GetLockedSkinsByState();
    _sortedSkinModels = SortSkins(_model.Skins(), _lockedSkinsByState);
    for (int p = 0; p < _view.ButtonCount(); ++p) {
        CharactersPopupButtonView* button = _view.Button(p);
        if (!button) continue;
        // Cards beyond the characters stay out of the grid.
        const bool used = p < static_cast<int>(_sortedSkinModels.size());
        button->Owner().SetActive(used);
        if (used) FillButton(*button, _sortedSkinModels[static_cast<size_t>(p)]);
    }
    _view.PlayShowAnimation();
}

// The character's index is used directly as a place in the model's list, so each record's Index
// must equal its place there.
void BaseCharactersPopupController::FillButton(CharactersPopupButtonView& button, int skin) {
    CharacterSkinData& data = _settings.GetSkinData(skin);
    SpriteReference& portrait = data.LoadableSprite();
    if (LoadableSpriteView* picture = button.LoadableSprite()) {
        if (portrait.IsLoaded()) {
            picture->SetSprite(portrait.GetInstance());
        } else {
            // Only a portrait that is not loaded yet goes through the shared list; a loaded one is
            // set at once.
            _loadableSprites.AddItem(picture);
            picture->SetLoadableSprite(portrait);
        }
    }
    button.SetName(data.Name());
    const CharacterSkinModel& record = _model.Skins()[static_cast<size_t>(skin)];
    switch (record.GetState()) {
        case CharacterSkinState::Unlocked: button.SetState(CharacterButtonState::Unlocked); return;
        case CharacterSkinState::Applied: button.SetState(CharacterButtonState::Applied); return;
        case CharacterSkinState::Locked: break;
    }
    const CharacterSkinLockedState locked = LockedState(skin);
    if (locked == CharacterSkinLockedState::Ads) {
        button.SetState(CharacterButtonState::LockedForAds);
        // Progress towards the unlock: one video watched out of three needed is passed as 1 and 3.
        button.SetVideoCounter(record.AdsCounter, data.AdsToUnlock);
        DispatchEvent(GameEvents::RewardedButtonShowed, data.Name() + "Character");
        return;
    }
    button.SetState(CharacterButtonState::LockedForFeature);
    button.SetFeatureName(FeatureTitle(_service.GetFeatureName(skin)));
    const std::vector<float>& rgba = locked == CharacterSkinLockedState::Feature ? _settings.EnabledFeatureButtonColor
                                                                                 : _settings.DisabledFeatureButtonColor;
    // A colour needs exactly four parts; with another count the card keeps the colour it had.
    if (rgba.size() == 4) button.SetFeatureColor({rgba[0], rgba[1], rgba[2], rgba[3]});
}

int BaseCharactersPopupController::SkinAt(int position) const {
    if (position < 0 || position >= static_cast<int>(_sortedSkinModels.size())) return -1;
    return _sortedSkinModels[static_cast<size_t>(position)];
}

CharacterSkinLockedState BaseCharactersPopupController::LockedState(int skin) const {
    auto found = _lockedSkinsByState.find(skin);
    // A character without an entry counts as locked for videos.
    return found == _lockedSkinsByState.end() ? CharacterSkinLockedState::Ads : found->second;
}

std::string BaseCharactersPopupController::FeatureTitle(const std::string& featureName) {
    std::string title = _localization.GetLocalizedText(featureName);
    return title.empty() ? featureName : title;
}

void BaseCharactersPopupController::OnButtonClicked(int position) {
    if (!IsPopupShown()) return;
    const int skin = SkinAt(position);
    if (skin < 0) return;
    // The state is read from the model at the tap, not from the card, so a character unlocked
    // since the last show can be worn.
    if (_model.Skins()[static_cast<size_t>(skin)].GetState() == CharacterSkinState::Unlocked) ActivateSkin(position);
}

void BaseCharactersPopupController::ActivateSkin(int position) {
    const int skin = SkinAt(position);
    if (skin < 0) return;
    // This must run before the model changes, while the active index still names the character
    // worn so far. With grid 0, 2, 5 and 0 worn, a tap on position 1 turns card 0 back to
    // Unlocked, makes 2 active and marks card 1 as Applied.
    for (int p = 0; p < _view.ButtonCount(); ++p)
        if (SkinAt(p) == _model.ActiveSkinIndex())
            if (CharactersPopupButtonView* button = _view.Button(p)) button->SetState(CharacterButtonState::Unlocked);
    _model.SetActiveSkinIndex(skin);
    if (CharactersPopupButtonView* button = _view.Button(position)) button->SetState(CharacterButtonState::Applied);
    // Sent last, so listeners that read the model already find the new character there.
    DispatchEvent(CharactersEvents::CharacterChosen, &_settings.GetSkinData(skin));
}

void BaseCharactersPopupController::OnConfirmClicked() {
    if (!IsPopupShown()) return;
    // There is nothing to apply here, as a tapped character was put on at the tap.
    HidePopup(_view.HideRoutine());
}

}  // namespace Game
