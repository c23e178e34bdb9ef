#pragma once
// Shakes a scene object about its local Y axis (see TweenShakeRotation).
#include "framework/animation/TweenShakeRotation.h"

namespace Zelmo {

class TweenShakeRotationY : public TweenShakeRotation<1> {};

}  // namespace Zelmo
