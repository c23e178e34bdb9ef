#pragma once
// Counts the pictures drawn each half second of game time and shows them per second of real time.
//
//     context.BindFromHierarchy<FpsCounterView>();
//     context.BindController<FpsCounterController>();
//
// The counter shows only in development builds and while the interface is on; it looks again at every level
// load and restart, so hiding the interface from the debug panel hides it at the next one.
#include "framework/core/Controller.h"
#include "game/devtools/FpsCounterView.h"
#include "game/foundation/models/GameModel.h"

#include <cstdint>
#include <functional>

namespace Game {

class FpsCounterController : public Zelmo::Controller {
public:
    /// Seconds of game time between updates.
    static constexpr float Frequency = 0.5f;

    FpsCounterController(FpsCounterView& view, GameModel& model);

    /// Where the counter reads pictures and real seconds; the renderer's count and a steady clock unless set.
    struct Sources {
        std::function<uint64_t()> Frames;
        std::function<double()> RealSeconds;
    };
    void SetSources(Sources sources) { _sources = std::move(sources); }

    /// round-half-even(frames / seconds); 0 for no time.
    static int FramesPerSecond(uint64_t frames, double seconds);

protected:
    void OnInitialized() override;

private:
    void UpdateVisibility();
    static qv::Routine Count(FpsCounterController* self);

    FpsCounterView& _view;
    GameModel& _model;
    Sources _sources;
};

}  // namespace Game
