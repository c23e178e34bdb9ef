#pragma once
// One chest of the room: it wobbles while closed, and opens with a flash, gems spilling when the prize is
// gems, settling upright.
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "framework/animation/Tween.h"
#include "game/foundation/datatypes/LevelEnums.h"

namespace Game {

class ChestRoomChestView : public qv::Component {
public:
    void SetParts(Zelmo::Tween* openTween, qv::GameObject* gems, Zelmo::Tween* openFX, float rotationDuration = 0.2f);

    bool IsOpened = false;

    /// Closed again: the open animation rewound, its routines stopped.
    void ResetChest();
    void PlayOpenAnimation(RewardType type);
    /// Degrees about the screen's axis.
    void SetWobble(float degrees);

private:
    static qv::Routine Settle(qv::Handle<qv::GameObject> target, float from, float seconds);

    qv::Handle<Zelmo::Tween> _openTween;
    qv::Handle<qv::GameObject> _gems;
    qv::Handle<Zelmo::Tween> _openFX;
    float _rotationDuration = 0.2f;
};

}  // namespace Game
