#pragma once
// Rewinds that tolerate an empty or destroyed tween reference.
#include "framework/animation/Tween.h"

namespace Zelmo::TweenExtensions {

inline void SafeRewindToStart(const qv::Handle<Tween>& tween) {
    if (Tween* t = tween.Get()) t->RewindToStart();
}
inline void SafeRewindToEnd(const qv::Handle<Tween>& tween) {
    if (Tween* t = tween.Get()) t->RewindToEnd();
}

}  // namespace Zelmo::TweenExtensions
