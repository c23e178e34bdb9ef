/*
 * Routes a tap on a card to wearing the character or, for a locked one, to a video, another popup
 * or a tooltip. The tap carries a grid position, which SkinAt turns into a character index: the
 * view is addressed by the first, the model and the settings by the second. A video's result comes
 * back through OnVideo, which checks the model and the grid afresh, since both may have changed
 * while it played.
 */
#include "game/features/characters/CharactersPopupController.h"

#include "game/foundation/events/CharactersEvents.h"

namespace Game {

CharactersPopupController::CharactersPopupController(LocalizationService& localization, CharactersService& service,
                                                     CharactersPopupView& view, CharactersModel& model,
                                                     CharactersSettings& settings, LoadableSpriteViewsList& loadableSprites,
                                                     CharactersTooltipView& tooltip, IRewardedVideoService& videos,
                                                     Zelmo::IPopupsManager& popups)
    : BaseCharactersPopupController(localization, service, view, model, settings, loadableSprites), _tooltip(tooltip),
      _videos(videos), _popups(popups) {
    _tooltip.Clicked.AddListener({this, &CharactersPopupController::OnTooltipClicked});
}

void CharactersPopupController::OnPopupShown() {
    // A note left open at the last close does not greet the next one.
    _tooltip.HideImmediately();
    BaseCharactersPopupController::OnPopupShown();
}

void CharactersPopupController::OnPopupHidden() { _tooltip.HideImmediately(); }

void CharactersPopupController::OnButtonClicked(int position) {
    if (!IsPopupShown()) return;
    const int skin = SkinAt(position);
    // A negative index means no character at this position; it must stop here, because the cast
    // below would turn -1 into a huge index.
    if (skin < 0) return;
    if (_model.Skins()[static_cast<size_t>(skin)].GetState() != CharacterSkinState::Locked) {
        BaseCharactersPopupController::OnButtonClicked(position);
        return;
    }
    switch (LockedState(skin)) {
        case CharacterSkinLockedState::Ads:
            _videos.ShowRewardedVideo(RewardedVideoTrigger::CharacterSkinUnlock,
                                      Zelmo::Callback<bool>{this, [this, position, skin](bool success) {
                                                                OnVideo(position, skin, success);
                                                            }});
            return;
        // The feature's name is also the key of the popup to open, so the two have to match.
        case CharacterSkinLockedState::Feature: _popups.ShowPopupAdditive(_service.GetFeatureName(skin)); return;
        case CharacterSkinLockedState::DisabledFeature: ShowTooltip(_service.GetFeatureName(skin)); return;
    }
}

void CharactersPopupController::OnVideo(int position, int skin, bool success) {
    if (!success) return;
    const CharacterSkinModel& record = _model.Skins()[static_cast<size_t>(skin)];
    // Two videos in flight for one character: the first that completes it wins, the second buys nothing more.
    if (record.GetState() != CharacterSkinState::Locked) return;
    const int count = _model.IncreaseAdsCounter(skin);
    const int price = _settings.GetSkinData(skin).AdsToUnlock;
    // The card is touched only while the popup is open and that position still shows this
    // character; otherwise the count could land on another character's card.
    const bool onGrid = IsPopupShown() && SkinAt(position) == skin;
    if (onGrid)
        if (CharactersPopupButtonView* button = _view.Button(position)) button->SetVideoCounter(count, price);
    // With a price of 3, counts 1 and 2 are saved here and 3 goes on to wear the character.
    // IncreaseAdsCounter changes memory only, so this save is what keeps the progress.
    if (count < price) {
        _model.SaveState();
        return;
    }
    // Wearing it saves the model.
    if (onGrid) {
        ActivateSkin(position);
        return;
    }
    // With no card on the grid to activate, the model is changed directly. The event follows, so
    // its receivers find the character already worn and saved.
    _model.SetActiveSkinIndex(skin);
    DispatchEvent(CharactersEvents::CharacterChosen, &_settings.GetSkinData(skin));
}

void CharactersPopupController::ShowTooltip(const std::string& featureName) {
    const TooltipData* found = nullptr;
    // The caller has only the feature's name as text, so entries are compared by their enum name;
    // the first match wins.
    for (const TooltipData& entry : _settings.Tooltips)
        if (qv::EnumName(entry.Feature) == featureName) {
            found = &entry;
            break;
        }
    // With no note authored for the feature, its name says at least where the character is won.
    _tooltip.SetTooltipText(found ? found->TooltipText : FeatureTitle(featureName));
    _tooltip.PlayShowAnimation();
}

// Plays the closing animation, unlike the immediate hiding when the popup itself is shown or
// hidden.
void CharactersPopupController::OnTooltipClicked() { _tooltip.PlayHideAnimation(); }

}  // namespace Game
