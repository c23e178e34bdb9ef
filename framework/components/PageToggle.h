#pragma once
// A page-indicator dot: on for the current page, tapped to go to its page.
//
//     auto& dot = dots.CreateChild("Dot").AddComponent<Zelmo::PageToggle>();
//     dot.SetGraphic(filled);                          // shown while on
//     dot.onValueChanged.Subscribe(owner, [](bool on) { ... });
//
// A tap on a dot that is off and interactable switches it on. onValueChanged fires only on a change. Needs a
// Graphic that takes hits on its object or below, as buttons do.
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiSignal.h"

namespace Zelmo {

class PageToggle : public qv::Component, public qv::ui::PointerHandler {
public:
    qv::ui::UiSignal<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) {
        if (on == _isOn) return;
        _isOn = on;
        if (_graphic) _graphic->SetActive(on);
        onValueChanged.Emit(on);
    }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Shown while the toggle is on, hidden while off.
    void SetGraphic(qv::GameObject& graphic) {
        _graphic = &graphic;
        graphic.SetActive(_isOn);
    }

    void OnPointerClick(const qv::ui::PointerEvent&) override {
        if (_interactable) SetIsOn(true);
    }

private:
    bool _isOn = false;
    bool _interactable = true;
    qv::Handle<qv::GameObject> _graphic;
};

}  // namespace Zelmo
