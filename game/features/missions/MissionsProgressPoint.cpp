/*
 * Sets a point's check at once or through its tween; both raise the flag before anything is shown,
 * which keeps CheckPointsRoutine from animating the same point twice.
 */
#include "game/features/missions/MissionsProgressPoint.h"

#include "engine/scene/GameObject.h"

namespace Game {

void MissionsProgressPoint::SetChecked(bool checked) {
    IsChecked = checked;
    if (auto* check = _checkObject.Get()) {
        check->SetActive(checked);
        check->SetLocalScale(qv::Vec3(1));
    }
}

qv::Routine MissionsProgressPoint::CheckRoutine() {
    IsChecked = true;
    if (auto* check = _checkObject.Get()) check->SetActive(true);
    if (auto* tween = _showTween.Get()) co_await tween->AnimationRoutine();
}

}  // namespace Game
