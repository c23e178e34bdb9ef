#pragma once
// One change of the gems balance: how much, from where the flying gems start, and which part of the game
// caused it. Its changer id is a GemsChangerId's name or a text the caller builds (a mission, a skin).
#include "engine/math/Math.h"
#include "game/foundation/datatypes/PresentationEnums.h"

#include <cstdint>
#include <string>

namespace Game {

struct GemsIncreasedData {
    GemsIncreasedData(int64_t amount, qv::Vec3 gemsPosition, GemsChangerGroupType groupType, GemsChangerId changerId)
        : GemsIncreasedData(amount, gemsPosition, groupType, std::string(qv::EnumName(changerId))) {}
    GemsIncreasedData(int64_t amount, qv::Vec3 gemsPosition, GemsChangerGroupType groupType, std::string changerId)
        : Amount(amount), GemsPosition(gemsPosition), GroupType(groupType), ChangerId(std::move(changerId)) {}

    const int64_t Amount;
    /// World point from which the flying gems start.
    const qv::Vec3 GemsPosition;
    const GemsChangerGroupType GroupType;
    const std::string ChangerId;
};

struct GemsDecreasedData {
    GemsDecreasedData(int64_t amount, GemsChangerGroupType groupType, GemsChangerId changerId)
        : GemsDecreasedData(amount, groupType, std::string(qv::EnumName(changerId))) {}
    GemsDecreasedData(int64_t amount, GemsChangerGroupType groupType, std::string changerId)
        : Amount(amount), GroupType(groupType), ChangerId(std::move(changerId)) {}

    const int64_t Amount;
    const GemsChangerGroupType GroupType;
    const std::string ChangerId;
};

}  // namespace Game
