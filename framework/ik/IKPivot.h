#pragma once
// The handles of the posing rig: bone targets, poles and rotators. The numbering is stored with poses and
// tool settings and never changes.
#include <cstdint>

namespace Zelmo {

enum class IKPivot : int32_t {
    Unknown = 0,
    Pelvis = 1,
    Stomach = 2,
    Chest = 3,
    ChestPole = 4,
    Neck = 5,
    Head = 6,
    HeadEnd = 7,
    HeadPole = 8,
    ClavicleLeft = 9,
    ArmLeft = 10,
    ForearmLeft = 11,
    HandLeft = 12,
    ArmPoleLeft = 13,
    ClavicleRight = 14,
    ArmRight = 15,
    ForearmRight = 16,
    HandRight = 17,
    ArmPoleRight = 18,
    FingersLeft_1 = 19,
    FingersLeft_2 = 20,
    FingersLeft_3 = 21,
    ThumbLeft_1 = 22,
    ThumbLeft_2 = 23,
    FingersRight_1 = 24,
    FingersRight_2 = 25,
    FingersRight_3 = 26,
    ThumbRight_1 = 27,
    ThumbRight_2 = 28,
    ThighLeft = 29,
    CalfLeft = 30,
    ToeLeft = 31,
    FootLeft = 32,
    LegPoleLeft = 33,
    ThighRight = 34,
    CalfRight = 35,
    ToeRight = 36,
    FootRight = 37,
    LegPoleRight = 38,
};

/// Whether a handle moves a target or turns a bone.
enum class IKTransformMode : int32_t { Moving = 0, Rotation = 1 };

}  // namespace Zelmo
