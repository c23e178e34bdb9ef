#pragma once
// What the foundation's monster records ask of a monster's scene view; gameplay's view implements it.
#include "engine/math/Math.h"
#include "game/foundation/datatypes/MonsterEnums.h"

namespace Game {

class IMonsterView {
public:
    virtual ~IMonsterView() = default;
    /// Shows the evolution of that size.
    virtual void SetSize(MonsterSize size) = 0;
    /// World positions of the head point and of the point its shots leave from.
    virtual qv::Vec3 HeadPosition() const = 0;
    virtual qv::Vec3 ShotPosition() const = 0;
};

}  // namespace Game
