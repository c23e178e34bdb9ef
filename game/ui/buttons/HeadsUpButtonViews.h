#pragma once
// The small heads-up buttons between levels, each a hidable view that forwards its button's click:
// remove advertisements (its icon wobbles), the monsters collection (a badge counts the monsters waiting
// in it), settings, and, in development builds during the run, restart.
//
//     NoAdsButtonView& noAds = BuildHeadsUpButtons(headsUp, sprites).NoAds;   // HeadsUpButtonsLayout.h
//     noAds.Clicked.AddListener({this, &NoAdsButtonController::OnClicked});
//     monsters.SetCounter(3);             // badge "3"; 0 or less hides it
//
// Passive: each has its controller. Lifetime: the parts are checked handles; the signals are the views' own.
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"

#include <string>

namespace Game {

/// A hidable view whose button's click is its own Clicked.
class HeadsUpButtonView : public HidableObject {
public:
    void SetButton(SimpleButton* button);
    SimpleButton* Button() const { return _button.Get(); }

    Zelmo::Signal<> Clicked;

private:
    void OnClicked() { Clicked.Invoke(); }

    qv::Handle<SimpleButton> _button;
};

class NoAdsButtonView : public HeadsUpButtonView {
public:
    void SetIconTransform(qv::ui::RectTransform* icon) { _iconTransform = icon; }
    /// The icon's rotation about the screen's axis, degrees.
    void SetIconRotation(float degrees);
    float IconRotation() const;

private:
    qv::Handle<qv::ui::RectTransform> _iconTransform;
};

class MonstersButtonView : public HeadsUpButtonView {
public:
    void SetIndicator(qv::GameObject* indicator, qv::ui::Text* indicatorText);
    /// 0 or less hides the badge.
    void SetCounter(int value);
    bool IsIndicatorShown() const;
    std::string IndicatorText() const;

private:
    qv::Handle<qv::GameObject> _indicator;
    qv::Handle<qv::ui::Text> _indicatorText;
};

class SettingsButtonView : public HeadsUpButtonView {};

/// Exists only during a development build's run: it starts inactive, whatever its scene says.
class RestartButtonView : public HeadsUpButtonView {
protected:
    void OnCreate() override { Owner().SetActive(false); }
};

}  // namespace Game
