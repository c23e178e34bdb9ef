/*
 * Pulses the caption while the popup is shown and turns a screen tap into a level restart.
 */
#include "game/ui/popups/FailPopupController.h"

#include "engine/time/Clock.h"
#include "game/foundation/events/LevelEvents.h"

#include <cmath>

namespace Game {

FailPopupController::FailPopupController(FailPopupView& view, FailPopupSettings& settings)
    : BasePopupController(view), _view(view), _settings(settings) {
    _view.ScreenClicked.AddListener({this, &FailPopupController::OnScreenClicked});
}

void FailPopupController::OnPopupShown() { _view.PlayShowAnimation(); }

void FailPopupController::Update(float) {
    if (!IsPopupShown()) return;
    // Kept in double because the clock value keeps growing, and a float phase would grow coarse
    // and make the pulse jerk.
    const double phase = qv::Time::Now() * static_cast<double>(_settings.TextScaleSpeed);
    // An amplitude of 0.1 swings the scale between 0.9 and 1.1.
    _view.SetTextScale(1 + _settings.TextScaleAmplitude * static_cast<float>(std::sin(phase)));
}

void FailPopupController::OnScreenClicked() {
    if (IsPopupShown()) DispatchEvent(LevelEvents::Restart);
}

}  // namespace Game
