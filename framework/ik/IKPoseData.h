#pragma once
// A saved pose of the rig: the pelvis's local position and the local rotations of the 32 bones, in the
// skeleton's order.
#include "engine/math/Math.h"

#include <vector>

namespace Zelmo {

class IKPoseData {
public:
    IKPoseData() = default;
    IKPoseData(qv::Vec3 pelvisLocalPosition, std::vector<qv::Quat> rotations)
        : _pelvisLocalPosition(pelvisLocalPosition), _rotations(std::move(rotations)) {}

    qv::Vec3 PelvisLocalPosition() const { return _pelvisLocalPosition; }
    const std::vector<qv::Quat>& Rotations() const { return _rotations; }

private:
    qv::Vec3 _pelvisLocalPosition{0};
    std::vector<qv::Quat> _rotations;
};

}  // namespace Zelmo
