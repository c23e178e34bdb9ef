#pragma once
// Swings its object to and fro about the vertical, in scaled time: the badge on the unlock stage shows its
// relief as it turns.
#include "engine/scene/Component.h"
#include "engine/time/Clock.h"

#include <cmath>

namespace Game {

class BadgeTurn : public qv::Component {
public:
    /// Degrees either side of the resting angle, and radians a second.
    float Amplitude = 28;
    float Speed = 1.6f;
    /// Degrees about the vertical at rest (180 turns a badge's face to the player).
    float RestAngle = 180;

protected:
    void Update() override {
        _time += qv::Time::Delta();
        const qv::Vec3 euler = Owner().LocalEulerAngles();
        Owner().SetLocalEulerAngles({euler.x, RestAngle + Amplitude * static_cast<float>(std::sin(Speed * _time)), euler.z});
    }
    void OnEnable() override { _time = 0; }

private:
    double _time = 0;
};

}  // namespace Game
