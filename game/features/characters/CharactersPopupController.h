#pragma once
// "Characters": the collection, opened from the heads-up button. Besides wearing an owned character, a tap
// on a locked one works by how it can be won: a rewarded video towards its price in videos (the one that
// completes the price wears it), the popup of the feature that awards it, or, when that feature is switched
// off, a tooltip that says how it would be won.
//
//     popups.ShowPopup("Characters");
//
// Every video that counts is saved at once: the count is the player's, whatever happens next. A video that
// pays out after the popup closed still counts; the grid shows it at the next show.
//
// Lifetime: created by the popup manager at start.
#include "framework/popups/IPopupsManager.h"
#include "game/features/characters/BaseCharactersPopupController.h"
#include "game/features/characters/CharactersTooltipView.h"
#include "game/services/ads/IRewardedVideoService.h"

#include <string>

namespace Game {

class CharactersPopupController : public BaseCharactersPopupController {
public:
    static constexpr const char* kPopup = "Characters";

    CharactersPopupController(LocalizationService& localization, CharactersService& service, CharactersPopupView& view,
                              CharactersModel& model, CharactersSettings& settings,
                              LoadableSpriteViewsList& loadableSprites, CharactersTooltipView& tooltip,
                              IRewardedVideoService& videos, Zelmo::IPopupsManager& popups);

protected:
    void OnPopupShown() override;
    void OnPopupHidden() override;
    void OnButtonClicked(int position) override;

private:
    void OnTooltipClicked();
    void OnVideo(int position, int skin, bool success);
    void ShowTooltip(const std::string& featureName);

    CharactersTooltipView& _tooltip;
    IRewardedVideoService& _videos;
    Zelmo::IPopupsManager& _popups;
};

}  // namespace Game
