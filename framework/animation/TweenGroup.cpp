/*
 * Group time becomes a progress over the group's own span, then one child time that every live
 * child receives alike. The stagger comes from the GroupDelay each child holds, so OnStartPlaying
 * has to run before the updates.
 */
#include "framework/animation/TweenGroup.h"

#include <algorithm>

namespace Zelmo {

void TweenGroup::SetTweens(const std::vector<Tween*>& tweens) {
    _tweens.clear();
    for (Tween* t : tweens) _tweens.emplace_back(t);
}

std::vector<Tween*> TweenGroup::Tweens() const {
    std::vector<Tween*> out;
    for (const auto& t : _tweens)
        if (Tween* live = t.Get()) out.push_back(live);
    return out;
}

void TweenGroup::UpdateTweensFromChildren() {
    _tweens.clear();
    for (Tween* t : Owner().GetComponentsInChildren<Tween>())
        if (t != this && t->Enabled()) _tweens.emplace_back(t);
}

void TweenGroup::OnStartPlaying() {
    float index = 0;
    for (Tween* child : Tweens()) {
        // Set before the child starts, because a nested group caches a duration that includes its
        // GroupDelay.
        child->GroupDelay = _groupItemDelay * index;
        child->OnStartPlaying();
        index += 1;
    }
    _duration = GetDuration();
}

float TweenGroup::GetDuration() {
    float longest = 0;
    for (Tween* child : Tweens()) longest = std::max(longest, child->GetDuration());
    return longest / _timeScale + GroupDelay;
}

void TweenGroup::UpdateTime(float time) {
    float gd = GroupDelay;
    float g;
    if (time < gd) g = 0;
    else if (time >= _duration) g = 1;
    else g = (time - gd) / (_duration - gd);
    if (g == _normalizedTime) return;
    // With a time scale of 2, a longest child of 1 s and no GroupDelay, _duration is 0.5; time
    // 0.25 gives g 0.5 and child time 0.5.
    float childTime = _timeScale * (g * (_duration - gd));
    for (Tween* child : Tweens()) child->UpdateTime(childTime);
    _normalizedTime = g;
}

}  // namespace Zelmo
