#pragma once
// Popups: controllers registered by name, shown one after another by the popup manager.
//
//     class WinPopupController : public Zelmo::BasePopupController<WinPopupData> {
//     public:
//         WinPopupController(WinPopupView& view, GameModel& model) : BasePopupController(view), _view(view) {
//             _view.Claim.AddListener({this, &WinPopupController::OnClaim});
//         }
//     protected:
//         void OnPopupShown(WinPopupData data) override { _view.Owner().SetActive(true); _view.Fill(data); }
//         void OnClaim() { HidePopup(_view.HideTween()); }   // Hide now, Hidden after the tween
//     };
//     context.BindController<WinPopupController>().NonLazy();
//     popupsData.RegisterPopup<WinPopupController>("Win");
//     popups.ShowPopup("Win", WinPopupData{...});             // through IPopupsManager
//
// A popup activates and fills its view in OnPopupShown; the framework only deactivates the view when the
// popup closes. HidePopup raises OnHide, closes (routines stopped, OnPopupHidden, view deactivated, Closed)
// and raises OnHidden, on which the manager shows the next popup in the queue.
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "framework/core/Controller.h"
#include "framework/popups/PopupState.h"
#include "framework/signals/Signal.h"

#include <any>
#include <string>

namespace Zelmo {

class AbstractPopupController : public Controller {
public:
    explicit AbstractPopupController(qv::Component& popupView) : _popupView(&popupView) {}

    PopupState State() const { return _state; }
    void SetState(PopupState state) { _state = state; }
    const std::string& Type() const { return _type; }
    void SetType(std::string type) { _type = std::move(type); }
    bool IsPopupShown() const { return _state == PopupState::Active; }
    void SetLoadingState() { _state = PopupState::Loading; }
    qv::Component* PopupView() const { return _popupView.Get(); }

    /// Takes the request's data; the base form ignores it and becomes Requested.
    virtual void Request(std::any data);
    /// Called by the manager when the popup is at the front of the queue and Requested.
    virtual void ShowPopup() = 0;

    /// Hides at once: OnHide, close, OnHidden. Not guarded: hiding a closed popup runs it all again.
    void HidePopup();
    /// Raises OnHide now, runs `animation` (the popup stays Active meanwhile), then closes and raises OnHidden.
    void HidePopup(qv::Routine animation);
    /// Closes without any signal: routines stopped, OnPopupHidden, view deactivated, Closed.
    void HideInternal();

    Signal<std::string> OnShow;
    Signal<std::string> OnHide;
    Signal<std::string> OnHidden;

protected:
    /// Runs while the popup closes.
    virtual void OnPopupHidden() {}

private:
    static qv::Routine HideAfter(AbstractPopupController* self, std::weak_ptr<const void> life, qv::Routine animation);

    qv::Handle<qv::Component> _popupView;
    PopupState _state = PopupState::Unknown;
    std::string _type;
};

}  // namespace Zelmo
