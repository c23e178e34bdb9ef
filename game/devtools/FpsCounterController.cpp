/*
 * Measures the picture rate by reading a picture count and a real clock before and after each
 * wait, then dividing the differences. The measuring routine starts only in development builds,
 * and level events decide anew whether the counter is visible.
 */
#include "game/devtools/FpsCounterController.h"

#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "game/foundation/core/App.h"
#include "game/foundation/events/LevelEvents.h"

#include <chrono>
#include <cmath>

namespace Game {

FpsCounterController::FpsCounterController(FpsCounterView& view, GameModel& model) : _view(view), _model(model) {
    _sources.Frames = [] { return qv::Renderer::PicturesDrawn(); };
    _sources.RealSeconds = [] {
        // A steady clock never runs backwards, so the difference of two readings cannot be
        // negative.
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    AddListener(LevelEvents::Restart, {this, &FpsCounterController::UpdateVisibility});
    AddListener(LevelEvents::Loaded, {this, &FpsCounterController::UpdateVisibility});
}

int FpsCounterController::FramesPerSecond(uint64_t frames, double seconds) {
    if (!(seconds > 0)) return 0;
    return static_cast<int>(std::nearbyint(static_cast<double>(frames) / seconds));  // the default mode rounds halves to even
}

void FpsCounterController::OnInitialized() {
    if (!App::IsDevVersion()) return;
    UpdateVisibility();
    StartRoutine(Count(this));
}

void FpsCounterController::UpdateVisibility() { _view.Owner().SetActive(App::IsDevVersion() && _model.IsEnabledUI); }

qv::Routine FpsCounterController::Count(FpsCounterController* self) {
    for (;;) {
        const uint64_t frames = self->_sources.Frames();
        const double since = self->_sources.RealSeconds();
        // The wait is in game time but the divisor is real time: at half game speed it takes 1
        // real second, and 60 pictures drawn meanwhile still read 60.
        co_await qv::Seconds(Frequency);
        self->_view.SetValue(FramesPerSecond(self->_sources.Frames() - frames, self->_sources.RealSeconds() - since));
    }
}

}  // namespace Game
