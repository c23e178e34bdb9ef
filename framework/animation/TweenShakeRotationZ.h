#pragma once
// Shakes a scene object about its local Z axis (see TweenShakeRotation).
#include "framework/animation/TweenShakeRotation.h"

namespace Zelmo {

class TweenShakeRotationZ : public TweenShakeRotation<2> {};

}  // namespace Zelmo
