#pragma once
// Events of the limited offer's popup: it opens over the start screen and closes back to it.
// Each event is its own identity; none crosses contexts.
//
//     AddListener(LimitedOfferEvents::Hide, {this, &TutorialController::ShowMoving});
#include "framework/core/ZelmoEvent.h"

namespace Game {

struct LimitedOfferEvents {
    static inline const Zelmo::ZelmoEvent<> Show;
    static inline const Zelmo::ZelmoEvent<> Hide;
};

}  // namespace Game
