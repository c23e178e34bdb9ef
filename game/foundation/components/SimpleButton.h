#pragma once
// A tappable interface button. Controllers never read touches: they subscribe to its signals.
//
//     auto& play = object.AddComponent<Game::SimpleButton>();
//     play.SetBackground(&image);                    // optional; with states it shows active/selected/disabled
//     play.Clicked().AddListener({this, &StartController::OnPlay});
//     play.SetIsEnabled(false);                      // no signals, disabled sprite
//
// A press raises Pressed and shrinks the button to its zoom scale until release (unscaled time); a release
// that ends no drag raises Clicked. Disabled, or not IsInteractable: neither signal, no animation.
// Becoming inactive ends a press and restores the scale.
//
// Lifetime: signals belong to the button. Needs a graphic on its object or below to take hits.
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/components/ICtaButton.h"
#include "framework/signals/Signal.h"

#include <optional>

namespace Game {

class SimpleButton : public qv::Component, public qv::ui::PointerHandler {
public:
    /// Blocks both signals while false, even when enabled.
    bool IsInteractable = true;

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool enabled);
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected);
    bool IsPressed() const { return _isPressed; }

    Zelmo::Signal<>& Pressed() { return _pressed; }
    virtual Zelmo::Signal<>& Clicked() { return _clicked; }
    virtual Zelmo::Signal<>& Showed() { return _showed; }

    void SetBackground(qv::ui::Image* image) { _background = image; }
    /// Sprites by state; unset ones fall back to the background's sprite (active) and then to active.
    void SetStates(bool enabled, std::optional<qv::ui::Sprite> active = {}, std::optional<qv::ui::Sprite> selected = {},
                   std::optional<qv::ui::Sprite> disabled = {});
    void SetAnimation(bool enabled) { _animate = enabled; }
    /// Seconds each way, unscaled; 0 snaps.
    void SetZoomDuration(float seconds) { _zoomDuration = seconds < 0 ? 0 : seconds; }
    /// Scale while held; 1 turns the effect off.
    void SetZoomScale(float scale) { _zoomScale = scale; }

    virtual void UpdateState();

    void OnPointerDown(const qv::ui::PointerEvent&) override;
    void OnPointerUp(const qv::ui::PointerEvent&, bool inside) override;
    bool AcceptsPress() const override;
    void OnPointerCancel(const qv::ui::PointerEvent&) override { _dragging = true; }

protected:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void Initialize();

private:
    static qv::Routine Press(SimpleButton* self);
    static qv::Routine Zoom(SimpleButton* self, float from, float to);

    Zelmo::Signal<> _pressed, _clicked, _showed;
    qv::Handle<qv::ui::Image> _background;
    bool _statesEnabled = false;
    std::optional<qv::ui::Sprite> _active, _selected, _disabled;
    bool _animate = true;
    float _zoomDuration = 0.1f;
    float _zoomScale = 0.9f;
    bool _initialized = false;
    bool _isEnabled = true;
    bool _isSelected = false;
    bool _isPressed = false;
    bool _dragging = false;
    qv::RoutineHandle _animation;
};

/// A call-to-action button with no layout of its own.
class SimpleCtaButton : public SimpleButton, public ICtaButton {
public:
    bool IsAdsEnabled() const override { return _isAdsEnabled; }
    void SetAdsEnabled(bool enabled) { _isAdsEnabled = enabled; }
    Zelmo::Signal<>& Clicked() override { return SimpleButton::Clicked(); }
    Zelmo::Signal<>& Showed() override { return SimpleButton::Showed(); }

private:
    bool _isAdsEnabled = true;
};

/// Reports when a member of a button row becomes active or inactive, so the row can lay itself out again.
class LayoutButton : public qv::Component {
public:
    Zelmo::Signal<> Activated;
    Zelmo::Signal<> Deactivated;

protected:
    void OnEnable() override { Activated.Invoke(); }
    void OnDisable() override { Deactivated.Invoke(); }
};

}  // namespace Game
