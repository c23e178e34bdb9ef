#pragma once
// The screen transition: covered at once while a level is about to be cleared and built (Next, Load), then
// faded away in real time when the level is ready (Loaded), and played as a flash on a restart, a revive or
// a Flash request. At construction the cover is opaque, so the game starts behind it. A new play while one
// fades starts again from opaque.
#include "framework/core/Controller.h"
#include "game/foundation/settings/TransitionSettings.h"
#include "game/ui/hud/TransitionView.h"

#include <memory>

namespace Game {

class TransitionController : public Zelmo::Controller {
public:
    TransitionController(TransitionView& view, const TransitionSettings& settings);

private:
    void Cover();
    void Play();
    static qv::Routine Fade(TransitionController* self);

    TransitionView& _view;
    const TransitionSettings& _settings;
    std::shared_ptr<Zelmo::ZelmoRoutine> _running;
};

}  // namespace Game
