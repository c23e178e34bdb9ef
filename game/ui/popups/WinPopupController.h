#pragma once
// The "Win" popup: counts the level's gems up, swings the multiplier gauge, and pays either the plain
// rewards or the rewards times the multiplier for a video; then closes and asks for the next level.
//
//     popups.ShowPopup("Win", rewards.GetWinPopupData());   // the game loop, after the finale
//     // ... claim: gems added and saved, HideDelay s later LevelEvents::Next
//
// The video claim pays the multiplier under the needle at the moment the player touches the button; the
// needle then stays, also when the video fails. On the first level and once advertisements are bought the
// video claim needs no video and the plain claim is hidden. After a claim the popup takes no more input, and
// a video that pays out late (after the other claim, or after the popup closed) pays nothing: nothing is paid
// twice.
//
// Lifetime: one controller under the popup manager for the whole game; its routines stop when it hides.
#include "framework/popups/BasePopupController.h"
#include "game/foundation/datatypes/PayloadData.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/settings/WinPopupSettings.h"
#include "game/services/localization/LocalizationService.h"
#include "game/ui/buttons/CtaButtonController.h"
#include "game/ui/popups/WinPopupView.h"

#include <string_view>

namespace Game {

class WinPopupController : public Zelmo::BasePopupController<WinPopupData> {
public:
    static constexpr std::string_view LevelFormat = "LevelFormat";
    static constexpr std::string_view ClaimFormat = "ClaimFormat";

    WinPopupController(WinPopupView& view, WinPopupSettings& settings, PlayerStateData& playerState,
                       LocalizationService& localizationService);

    /// The multiplier the video claim pays now.
    float Multiplier() const { return _multiplier; }
    bool IsGaugeActive() const { return _isGaugeActive; }
    /// Gems the video claim pays now: Rewards times the multiplier in single precision, truncated.
    int64_t MultipliedRewards() const;

protected:
    void OnInitialized() override;
    void OnPopupHidden() override;
    void OnPopupShown(WinPopupData data) override;

private:
    static qv::Routine GaugeRoutine(WinPopupController* self);
    static qv::Routine ScoreRoutine(WinPopupController* self);
    static qv::Routine ClaimRoutine(WinPopupController* self, int64_t amount, qv::Vec3 from);
    void UpdateCtaButton();
    void OnCtaPressed() { _isGaugeActive = false; }
    void OnClaimClicked();
    void OnVideoClaim();
    std::string Format(std::string_view id, const Zelmo::FormatArg& argument);

    WinPopupView& _view;
    WinPopupSettings& _settings;
    PlayerStateData& _playerState;
    LocalizationService& _localizationService;
    Zelmo::LongFormatter _formatter;
    CtaButtonController* _ctaButtonController = nullptr;
    WinPopupData _popupData;
    bool _isGaugeActive = false;
    /// A claim of this showing has started.
    bool _isClaimed = false;
    float _multiplier = 1;
};

}  // namespace Game
