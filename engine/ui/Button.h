#pragma once
// A pressable element: press, release and click signals, and a press scale.
//
//     auto& button = go.AddComponent<ui::Button>();
//     button.onClick.Subscribe(*this, [this] { OpenShop(); });
//
// Needs a Graphic that takes hits on its object or below. While pressed, the object's local scale eases to
// PressScale() times its resting scale, and back on release (the resting scale is read at the press).
// A button that is not interactable, or under a group that is not, takes the touch but signals nothing.
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiSignal.h"
#include "engine/scene/Component.h"

namespace qv::ui {

class Button : public Component, public PointerHandler {
public:
    UiSignal<> onPress;
    UiSignal<> onRelease;
    UiSignal<> onClick;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Own flag and every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }
    /// Scale while held (0.9: a tenth smaller). 1 turns the effect off; values near 0 make the button vanish.
    float PressScale() const { return _pressScale; }
    void SetPressScale(float scale) { _pressScale = scale; }
    /// Seconds (unscaled) to reach the pressed or resting scale; 0 snaps.
    void SetPressSeconds(float seconds) { _pressSeconds = seconds; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&, bool inside) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerCancel(const PointerEvent&) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Release();
    bool _interactable = true;
    bool _pressed = false;
    float _pressScale = 0.92f;
    float _pressSeconds = 0.06f;
    Vec3 _restScale{1};
    float _t = 0;  // 0 resting, 1 pressed
    bool _animating = false;
};

}  // namespace qv::ui
