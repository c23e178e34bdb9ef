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
    /// World position of the monster's root; by default under its head, on the ground.
    virtual qv::Vec3 RootPosition() const {
        const qv::Vec3 head = HeadPosition();
        return {head.x, 0, head.z};
    }
    /// A boss carries a wider health bar, higher up.
    virtual bool HasBossHealthBar() const { return false; }
};

}  // namespace Game
