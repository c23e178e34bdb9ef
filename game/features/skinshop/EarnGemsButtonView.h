#pragma once
// The floating button beside the open hat shop that pays gems for a rewarded video: a gem icon, the amount,
// and a spring in and out.
//
//     view.SetRewards("150");
//     view.Show();                  // active, springs in
//     view.GemsAnchor();            // where the paid gems start flying
//
// Always a video button (IsAdsEnabled). Lifetime: parts are followed by checked handles.
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "framework/animation/Tween.h"
#include "game/foundation/components/SimpleButton.h"

#include <string>

namespace Game {

class EarnGemsButtonView : public SimpleButton, public ICtaButton {
public:
    void SetParts(Zelmo::Tween* showTween, Zelmo::Tween* hideTween, qv::GameObject* iconTransform, qv::ui::Text* rewardsText);

    bool IsAdsEnabled() const override { return true; }
    Zelmo::Signal<>& Clicked() override { return SimpleButton::Clicked(); }
    Zelmo::Signal<>& Showed() override { return SimpleButton::Showed(); }

    /// Activates the button and springs it in.
    void Show();
    /// Springs it out, then deactivates it; nothing when it is inactive.
    void Hide();
    void SetRewards(const std::string& text);
    std::string RewardsText() const { return _rewardsText ? _rewardsText->GetText() : std::string(); }
    /// The gem icon's world position.
    qv::Vec3 GemsAnchor() const;

private:
    static qv::Routine HideSteps(EarnGemsButtonView* self);

    qv::Handle<Zelmo::Tween> _showTween;
    qv::Handle<Zelmo::Tween> _hideTween;
    qv::Handle<qv::GameObject> _iconTransform;
    qv::Handle<qv::ui::Text> _rewardsText;
    qv::RoutineHandle _running;
};

}  // namespace Game
