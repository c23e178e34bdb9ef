#pragma once
// A flat picture of a badge that turns with its holder about the vertical: the interface draws no turns out
// of its plane, so the picture narrows by the turn's cosine, as the badge itself would to the eye. A holder
// at 180 degrees faces the player, as a badge model does.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Game {

class FacingScale : public qv::Component {
protected:
    void LateUpdate() override {
        qv::GameObject* holder = Owner().Parent();
        if (!holder) return;
        const float turn = (holder->LocalEulerAngles().y - 180.0f) * 3.14159265f / 180.0f;
        const qv::Vec3 scale = Owner().LocalScale();
        Owner().SetLocalScale({std::fabs(std::cos(turn)), scale.y, scale.z});
    }
};

}  // namespace Game
