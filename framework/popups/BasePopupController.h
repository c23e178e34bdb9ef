#pragma once
#include "framework/core/TypeName.h"
#include "framework/popups/AbstractPopupController.h"

#include <any>

namespace Zelmo {

/// A popup with one data object of type T (BasePopupController<> for popups without data).
template <class T = void>
class BasePopupController : public AbstractPopupController {
public:
    using AbstractPopupController::AbstractPopupController;

    /// Keeps `data` when it is a T; otherwise logs an error and becomes Unknown, keeping the previous data.
    void Request(std::any data) override {
        if (const T* typed = std::any_cast<T>(&data)) {
            _popupData = *typed;
            SetState(PopupState::Requested);
            return;
        }
        LogError("Popup requires argument of type " + ShortTypeName<T>() + ".");
        SetState(PopupState::Unknown);
    }
    void ShowPopup() override {
        SetState(PopupState::Active);
        OnPopupShown(_popupData);
        OnShow.Invoke(Type());
    }

protected:
    virtual void OnPopupShown(T data) = 0;
    const T& PopupData() const { return _popupData; }

private:
    T _popupData{};
};

template <>
class BasePopupController<void> : public AbstractPopupController {
public:
    using AbstractPopupController::AbstractPopupController;

    void ShowPopup() override {
        SetState(PopupState::Active);
        OnPopupShown();
        OnShow.Invoke(Type());
    }

protected:
    virtual void OnPopupShown() = 0;
};

}  // namespace Zelmo
