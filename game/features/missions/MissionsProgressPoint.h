#pragma once
// One point of the row that counts claims towards the best prize: a check that pops in when it is earned.
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "framework/animation/Tween.h"

namespace Game {

class MissionsProgressPoint : public qv::Component {
public:
    void SetParts(Zelmo::Tween* showTween, qv::GameObject* checkObject) {
        _showTween = showTween;
        _checkObject = checkObject;
    }
    bool IsChecked = false;

    /// At once: the flag, the check shown or hidden at its full size.
    void SetChecked(bool checked);
    /// Checks it with its animation.
    qv::Routine CheckRoutine();

private:
    qv::Handle<Zelmo::Tween> _showTween;
    qv::Handle<qv::GameObject> _checkObject;
};

}  // namespace Game
