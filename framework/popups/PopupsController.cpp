/*
 * Creates a controller for each registered name, then runs requests through a queue that advances
 * by looking only at its front. A request stores its data in the popup, queues it and advances the
 * queue; the popup's signals come back here as dispatched events, and Hidden advances the queue
 * again. The queue holds plain pointers, while a parallel set of names refuses duplicates and
 * answers IsEmpty.
 */
#include "framework/popups/PopupsController.h"

#include "framework/popups/PopupsEvents.h"

namespace Zelmo {

void PopupsController::OnInitialized() {
    for (const auto& [type, create] : _popupsData.RegisteredTypes()) {
        AbstractPopupController& popup = create(*this);
        popup.SetType(type);
        popup.OnShow.AddListener({this, &PopupsController::OnPopupShow});
        popup.OnHide.AddListener({this, &PopupsController::OnPopupHide});
        popup.OnHidden.AddListener({this, &PopupsController::OnPopupHidden});
        _popups[type] = &popup;
    }
}

AbstractPopupController* PopupsController::FindPopup(const std::string& type) const {
    auto found = _popups.find(type);
    return found == _popups.end() ? nullptr : found->second;
}

void PopupsController::ShowPopup(const std::string& type, std::any data) { Request(type, std::move(data), false); }

void PopupsController::ShowPopupAdditive(const std::string& type, std::any data) { Request(type, std::move(data), true); }

void PopupsController::Request(const std::string& type, std::any data, bool atFront) {
    if (_activePopups.contains(type)) {
        LogWarning("Trying to show \"" + type + "\" popup twice.");
        return;
    }
    AbstractPopupController* popup = FindPopup(type);
    if (!popup) {
        LogError("Popup with type \"" + type + "\" is not registered");
        return;
    }
    popup->Request(std::move(data));
    if (atFront) _popupsQueue.push_front(popup);
    else _popupsQueue.push_back(popup);
    // The name goes in before the queue advances: a popup left Unknown by wrong data may be
    // dropped at once, which must find the name to erase.
    _activePopups.insert(type);
    UpdatePopupsQueue();
}

void PopupsController::UpdatePopupsQueue() {
    while (!_popupsQueue.empty()) {
        AbstractPopupController* front = _popupsQueue.front();
        switch (front->State()) {
            case PopupState::Unknown:
            case PopupState::Closed:
                _popupsQueue.pop_front();
                _activePopups.erase(front->Type());
                continue;
            case PopupState::Requested:
                // BasePopupController sets Active before running popup code, so a nested update
                // does not show it twice.
                front->ShowPopup();
                return;
            // With A open, an additive B makes the queue B, A; once B is Closed and popped, A is
            // found still Active and is not shown again.
            case PopupState::Loading:
            case PopupState::Active:
                return;
        }
        return;
    }
}

void PopupsController::Clear() {
    // Closing may run popup code that requests again; close a copy and start from an empty queue.
    auto queue = std::move(_popupsQueue);
    // A moved-from list has no guaranteed contents, hence the explicit clear.
    _popupsQueue.clear();
    _activePopups.clear();
    for (AbstractPopupController* popup : queue) popup->HideInternal();
}

void PopupsController::OnPopupShow(std::string type) { DispatchEvent(PopupsEvents::Show, type); }

void PopupsController::OnPopupHide(std::string type) { DispatchEvent(PopupsEvents::Hide, type); }

void PopupsController::OnPopupHidden(std::string type) {
    DispatchEvent(PopupsEvents::Hidden, type);
    UpdatePopupsQueue();
}

}  // namespace Zelmo
