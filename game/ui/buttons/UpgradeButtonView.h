#pragma once
// The squad-upgrade button of the heads-up display: the multiplier (or level) the upgrade reaches, its price,
// a badge counting the upgrades within reach, a bobbing hand, a flash of light after each upgrade, and three
// looks: for gems, free for a video, and disabled (grey).
//
//     UpgradeButtonView& button = BuildUpgradeButtonView(scene, &hudCanvas, sprites);   // UpgradeButtonLayout.h
//     button.SetMultiplier(1.4f);                       // "X1.4", with a point in every language
//     button.SetPrice("150");
//     button.SetButtonState(UpgradeButtonState::Disabled);   // greys over 0.35 s while visible, at once if not
//     button.SetCounter(150);                           // the badge reads 99
//
// Passive: the upgrade button controller decides state, texts and counter.
// Lifetime: the parts are followed by checked handles; routines run on the view's object, so hiding ends them.
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/animation/Tween.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <string>
#include <string_view>

namespace Game {

class UpgradeButtonView : public HidableObject {
public:
    /// Brightness of each picture when fully grey.
    static constexpr float IconBrightness = 1.25f;
    static constexpr float ButtonBrightness = 1.35f;
    static constexpr float GemBrightness = 0.95f;
    /// Seconds (scaled) of the change to or from grey.
    static constexpr float GrayscaleDuration = 0.35f;
    static constexpr int MaxCounter = 99;
    static constexpr std::string_view LevelFormat = "LEVEL {0}";
    static constexpr std::string_view MultiplierFormat = "X{0:0.0}";

    struct Parts {
        qv::GameObject* Indicator = nullptr;
        SimpleButton* Button = nullptr;
        qv::ui::Text* IndicatorText = nullptr;
        qv::ui::Text* LevelText = nullptr;
        qv::ui::Text* PriceText = nullptr;
        qv::ui::Image* IconImage = nullptr;
        qv::ui::Image* ButtonImage = nullptr;
        qv::ui::Image* GemImage = nullptr;
        qv::GameObject* PriceBadge = nullptr;
        qv::GameObject* FreeBadge = nullptr;
        qv::GameObject* HandContainer = nullptr;
        qv::ui::RectTransform* HandTransform = nullptr;
        qv::GameObject* LightContainer = nullptr;
        Zelmo::Tween* LightTween = nullptr;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<> Showed;
    Zelmo::Signal<> Clicked;

    SimpleButton* Button() const { return _button.Get(); }
    UpgradeButtonState State = UpgradeButtonState::Available;
    /// The grey amount now, 0 (colour) to 1.
    float Grayscale() const { return _grayscale; }

    void SetPrice(const std::string& price);
    void SetLevel(int level);
    void SetMultiplier(float value);
    void SetButtonState(UpgradeButtonState state);
    void Redraw();
    void UpdateGrayscale();
    void SetGrayscale(float value);
    /// 0 or less hides the badge; above MaxCounter it reads MaxCounter.
    void SetCounter(int value);
    void PlayLightAnimation();
    void SetHandVisibility(bool visible);
    /// The hand's anchored position becomes (offset, offset): it bobs along the diagonal.
    void SetHandOffset(float offset);

protected:
    void OnEnable() override { Showed.Invoke(); }

private:
    static qv::Routine LightAnimationRoutine(UpgradeButtonView* self);
    void OnButtonClicked() { Clicked.Invoke(); }

    qv::Handle<qv::GameObject> _indicator;
    qv::Handle<SimpleButton> _button;
    qv::Handle<qv::ui::Text> _indicatorText;
    qv::Handle<qv::ui::Text> _levelText;
    qv::Handle<qv::ui::Text> _priceText;
    qv::Handle<qv::ui::Image> _iconImage;
    qv::Handle<qv::ui::Image> _buttonImage;
    qv::Handle<qv::ui::Image> _gemImage;
    qv::Handle<qv::GameObject> _priceBadge;
    qv::Handle<qv::GameObject> _freeBadge;
    qv::Handle<qv::GameObject> _handContainer;
    qv::Handle<qv::ui::RectTransform> _handTransform;
    qv::Handle<qv::GameObject> _lightContainer;
    qv::Handle<Zelmo::Tween> _lightTween;
    float _grayscale = 0;
    qv::RoutineHandle _lightRoutine;
    qv::RoutineHandle _grayscaleRoutine;
};

}  // namespace Game
