#pragma once
// Schedules the hand hints of every level: the swinging hand from a level's load or restart until the start
// tap (with the interface on), the tapping hand while the game waits for rapid taps (the power bar after a
// won battle or at the bonus chest, the boss's tap duel), whatever the interface. The limited offer hides the
// hint while it is open and brings the swinging hand back when it closes.
//
// Fades run in real time over HideDuration. A new fade takes over from one still running, from the alpha it
// reached, so a hide never switches off a hint that was shown after it.
//
// Lifetime: created with the controller tree; the view is found in the scene.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/PresentationSettings.h"
#include "game/ui/tutorial/TutorialView.h"

#include <memory>

namespace Game {

class TutorialController : public Zelmo::Controller {
public:
    TutorialController(TutorialView& view, GameModel& model, const TutorialSettings& settings);

private:
    void ShowMoving();
    void ShowTapping();
    void Show(TutorialType type);
    void Hide();
    static qv::Routine FadeRoutine(TutorialController* self, float from, float to, bool deactivate);

    TutorialView& _view;
    GameModel& _model;
    const TutorialSettings& _settings;
    std::shared_ptr<Zelmo::ZelmoRoutine> _fade;
};

}  // namespace Game
