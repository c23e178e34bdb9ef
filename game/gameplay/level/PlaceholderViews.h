#pragma once
// Markers of where the level shows the teased hat and the daily word's letter. The level loader poses them
// from the level's records; a level without one leaves it at the origin. The features read the pose.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Game {

class PlaceholderView : public qv::Component {
public:
    void SetTransform(qv::Vec3 position, qv::Quat rotation) {
        Owner().SetPosition(position);
        Owner().SetRotation(rotation);
    }
};

class SkinPlaceholderView : public PlaceholderView {};
class LetterPlaceholderView : public PlaceholderView {};

}  // namespace Game
