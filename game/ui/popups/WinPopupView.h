#pragma once
// The "Win" popup's view: the level caption, the gems counted up, the multiplier gauge, and the two claims
// (a video claim of the amount times the multiplier, and a plain claim).
//
//     WinPopupView& view = BuildWinPopupView(scene, popupsRoot, sprites);   // WinPopupLayout.h
//     view.SetScore(120, &formatter);          // shows "120"; a smaller later amount is ignored
//     view.SetGaugeArrowAngle(-30);            // the needle, degrees from upright, anticlockwise positive
//     view.Show();                             // active, then springs in (unscaled time)
//
// Passive: the controller decides every value; the view reports presses and clicks.
// Lifetime: the parts are followed by checked handles; the signals are the view's own.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/animation/Tween.h"
#include "framework/formatters/NumberFormatter.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/ICtaButton.h"
#include "game/foundation/components/TextButton.h"
#include "game/ui/popups/RotatableImage.h"

#include <cstdint>
#include <string>

namespace Game {

class WinPopupView : public qv::Component {
public:
    struct Parts {
        qv::ui::CanvasGroup* CanvasGroup = nullptr;
        Zelmo::Tween* Animator = nullptr;
        qv::ui::Text* LevelText = nullptr;
        qv::ui::Text* ScoreText = nullptr;
        /// Shown on bonus levels, in place of the gems picture.
        qv::GameObject* ChestImage = nullptr;
        qv::GameObject* GemsImage = nullptr;
        qv::GameObject* GaugeContainer = nullptr;
        RotatableImage* GaugeArrow = nullptr;
        CtaRewardsButton* ButtonClaimX = nullptr;
        RewardsButton* ButtonClaim = nullptr;
    };
    void SetParts(const Parts& parts);

    /// Raised on the touch-down on the video claim (the gauge stops there).
    Zelmo::Signal<> CtaPressed;
    /// Raised by a click of the plain claim.
    Zelmo::Signal<> ClaimClicked;

    /// The video claim as a rewarded-video button; throws std::logic_error before SetParts gave one.
    ICtaButton& CtaButton() const;
    CtaRewardsButton* ClaimXButton() const { return _buttonClaimX.Get(); }
    RewardsButton* ClaimButton() const { return _buttonClaim.Get(); }
    /// World positions of the two claims: where the flying gems start.
    qv::Vec3 ClaimXButtonPosition() const;
    qv::Vec3 ClaimButtonPosition() const;

    void Show();
    void SetGaugeEnabled(bool enabled);
    void SetGaugeArrowAngle(float degrees);
    void SetDefaultRewards(int64_t amount, const Zelmo::LongFormatter* formatter);
    /// Captions are shown in capitals.
    void SetMultipliedRewards(const std::string& caption, int64_t amount, const Zelmo::LongFormatter* formatter);
    /// Writes the amount when it is 0 or above the last amount written; otherwise leaves the text.
    void SetScore(int64_t amount, const Zelmo::LongFormatter* formatter);
    /// The video claim's icon, and the plain claim's presence, follow the flag.
    void SetAdsEnabled(bool enabled);
    void SetLevelNumber(const std::string& text);
    /// Input on or off for everything but the blocker.
    void SetInteractable(bool interactable);
    void SetChestVisibility(bool visible);

private:
    void OnCtaPressed() { CtaPressed.Invoke(); }
    void OnClaimClicked() { ClaimClicked.Invoke(); }

    qv::Handle<qv::ui::CanvasGroup> _canvasGroup;
    qv::Handle<Zelmo::Tween> _animator;
    qv::Handle<qv::ui::Text> _levelText;
    qv::Handle<qv::ui::Text> _scoreText;
    qv::Handle<qv::GameObject> _chestImage;
    qv::Handle<qv::GameObject> _gemsImage;
    qv::Handle<qv::GameObject> _gaugeContainer;
    qv::Handle<RotatableImage> _gaugeArrowTransform;
    qv::Handle<CtaRewardsButton> _buttonClaimX;
    qv::Handle<RewardsButton> _buttonClaim;
    int64_t _previousScore = 0;
};

}  // namespace Game
