#pragma once
// Haptic cues: one fixed vibration per game event, played only while the player has vibration on.
//
//     BindController<FeedbackController>();   // created at start, active for every level type
//
// Event payloads are not looked at. On phones that tick (App::IsIOS) counting rewards also ticks lightly, at
// most fifteen times a second of real time. Camera shake plays its own vibrations besides (EarthquakeController).
//
// Lifetime: the table is fixed at construction and never unsubscribed.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/services/vibration/IVibrationManager.h"

namespace Game {

class FeedbackController : public Zelmo::Controller {
public:
    /// Seconds of real time between two counter ticks at the most.
    static constexpr double kCounterTickInterval = 1.0 / 15.0;

    FeedbackController(IVibrationManager& vibration, GameModel& model);

    void PlayVibration(VibrationType type);
    /// One step of a counting reward; throttled to kCounterTickInterval, whether or not vibration is on.
    void OnCounterTick();

private:
    void RegisterFeedback(const Zelmo::ZelmoEvent<>& event, VibrationType type);
    template <class T>
    void RegisterFeedback(const Zelmo::ZelmoEvent<T>& event, VibrationType type) {
        AddListener(event, Zelmo::Callback<>{this, [this, type] { PlayVibration(type); }});
    }

    IVibrationManager& _vibration;
    GameModel& _model;
    double _lastCounterTick = 0;
};

}  // namespace Game
