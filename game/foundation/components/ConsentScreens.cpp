/*
 * Runs two popups as routines that show their content and end once a button listener has set a
 * flag. In the data-protection popup, switch changes and the countdown both lead to
 * UpdateButtonState, which recomputes _isConfirmed and whether play is enabled. SetParts has to
 * come before OnCreate, which subscribes to the parts stored by then. Play can be pressed after
 * the countdown with switches still off, so a caller has to read IsConfirmed afterwards and not
 * take the routine's end as consent.
 */
#include "game/foundation/components/ConsentScreens.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "game/foundation/core/App.h"

#include <cmath>
#include <string>

namespace Game {

void GdprPopup::SetParts(qv::GameObject* content, std::array<ISwitcher*, 3> switches, TextButton* play) {
    _content = content;
    _switches = switches;
    _play = play;
}

void GdprPopup::OnCreate() {
    _instance = this;
    for (ISwitcher* consent : _switches) {
        if (!consent) continue;
        consent->SetValue(false);
        consent->Changed().AddListener({this, &GdprPopup::OnSwitchChanged});
    }
    if (auto* play = _play.Get()) play->Clicked().AddListener({this, &GdprPopup::OnPlay});
}

qv::Routine GdprPopup::ShowRoutine() { return Show(this); }

qv::Routine GdprPopup::Show(GdprPopup* self) {
    self->UpdateButtonText(false);
    self->UpdateButtonState();
    self->_timer = ActivationDelay;
    self->_timedOut = false;
    // The countdown runs on iOS alone; elsewhere Update returns at once and play stays disabled
    // until all three switches are on.
    self->_timerAvailable = App::IsIOS;
    self->_completed = false;
    if (auto* content = self->_content.Get()) content->SetActive(true);
    // The switches stay as the player leaves them: none is turned on here.
    self->UpdateButtonState();
    co_await qv::Until([self] { return self->_completed; });
}

void GdprPopup::UpdateButtonState() {
    const bool a = _switches[0] && _switches[0]->IsEnabled();
    const bool b = _switches[1] && _switches[1]->IsEnabled();
    const bool c = _switches[2] && _switches[2]->IsEnabled();
    if (a && b) {
        _isConfirmed = c;
        if (c) {
            SetPlayButtonEnabled(true);
            UpdateButtonText(true);
            return;
        }
    } else {
        _isConfirmed = false;
    }
    SetPlayButtonEnabled(_timerAvailable && _timer <= 0);
    UpdateButtonText(true);
}

void GdprPopup::UpdateButtonText(bool forced) {
    auto* play = _play.Get();
    if (!play) return;
    if (!_timerAvailable) {
        play->SetText(PlayText);
        return;
    }
    const int seconds = static_cast<int>(std::ceil(_timer));
    // Rounding up turns 59.4 and 59.1 both into 60, so the second unforced call skips SetText. A
    // forced call stores -1, which makes the next unforced one write again.
    if (seconds == _lastPrinted && !forced) return;
    play->SetText(_isConfirmed || _timedOut ? std::string(PlayText) : "PLAY!(" + std::to_string(seconds) + ")");
    _lastPrinted = forced ? -1 : seconds;
}

void GdprPopup::Update() {
    if (_timedOut || !_timerAvailable) return;
    _timer -= qv::Time::UnscaledDelta();
    if (_timer <= 0) {
        // Set before UpdateButtonState so that the label drops its count. Update then returns
        // early, leaving _timer at or below zero, so play stays enabled whatever the switches do
        // until the next Show.
        _timedOut = true;
        UpdateButtonState();
    }
    UpdateButtonText(false);
}

void GdprPopup::SetPlayButtonEnabled(bool enabled) {
    if (auto* play = _play.Get()) play->SetIsEnabled(enabled);
}

void GdprPopup::OnPlay() {
    if (auto* content = _content.Get()) content->SetActive(false);
    _completed = true;
}

void TrackingRequestPopup::SetParts(qv::GameObject* content, TextButton* proceed) {
    _content = content;
    _continue = proceed;
}

void TrackingRequestPopup::OnCreate() {
    _instance = this;
    if (auto* proceed = _continue.Get()) proceed->Clicked().AddListener({this, &TrackingRequestPopup::OnContinue});
}

qv::Routine TrackingRequestPopup::ShowRoutine() { return Show(this); }

qv::Routine TrackingRequestPopup::Show(TrackingRequestPopup* self) {
    // Cleared before the wait, or a press from an earlier showing would end this one at once.
    self->_continuePressed = false;
    if (auto* content = self->_content.Get()) content->SetActive(true);
    co_await qv::Until([self] { return self->_continuePressed; });
}

void TrackingRequestPopup::Hide() {
    if (auto* content = _content.Get()) content->SetActive(false);
}

}  // namespace Game
