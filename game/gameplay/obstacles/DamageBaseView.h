#pragma once
// A damage source on the track (a moving obstacle or a spike strip): it tells which fail a hit by it causes.
// The hero and squad monsters, on touching a collider tagged "Obstacle", ask the nearest one up its parents:
//
//     if (auto* source = collider.Owner().GetComponentInParent<DamageBaseView>()) cause = source->GetFailType();
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/datatypes/LevelEnums.h"

namespace Game {

class DamageBaseView : public qv::Component {
public:
    virtual FailType GetFailType() const = 0;

protected:
    DamageBaseView() = default;
};

}  // namespace Game
