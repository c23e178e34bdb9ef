#pragma once
// Plays several tweens as one, staggered and sped up together.
//
//     auto& group = popup.AddComponent<Zelmo::TweenGroup>();
//     group.UpdateTweensFromChildren();     // every active tween on the popup and below, in search order
//     group.SetGroupItemDelay(0.05f);       // child i starts 0.05 * i s later
//
// When it starts playing, child i gets GroupDelay = itemDelay * i and the group caches its duration:
// (the longest child) / timeScale + its own GroupDelay. Group time t gives every child time
// timeScale * (t - GroupDelay), clamped to the group's span. A group that never started playing has a cached
// duration of 0, so it maps every time to child time 0.
#include "framework/animation/Tween.h"

#include <vector>

namespace Zelmo {

class TweenGroup : public Tween {
public:
    void UpdateTime(float time) override;
    float GetDuration() override;
    qv::GameObject* GetSceneObject() override { return &Owner(); }
    void OnStartPlaying() override;

    void SetTweens(const std::vector<Tween*>& tweens);
    /// The children that still exist, in list order.
    std::vector<Tween*> Tweens() const;
    /// Replaces the list with every active tween on this object and below it, leaving this group out.
    void UpdateTweensFromChildren();
    /// Seconds between one child's start and the next's.
    void SetGroupItemDelay(float seconds) { _groupItemDelay = seconds; }
    /// Above 1 plays the children faster. A scale of 0 or below is raised to 0.001: it would divide by zero.
    void SetTimeScale(float scale) { _timeScale = scale > 0.001f ? scale : 0.001f; }
    /// A flag of the authoring tools; nothing at run time reads it.
    bool AutoUpdateChildren() const { return _autoUpdateChildren; }
    void SetAutoUpdateChildren(bool on) { _autoUpdateChildren = on; }

private:
    std::vector<qv::Handle<Tween>> _tweens;
    float _groupItemDelay = 0;
    float _timeScale = 1;
    bool _autoUpdateChildren = false;
    float _normalizedTime = -1;
    float _duration = 0;  // cached by OnStartPlaying
};

}  // namespace Zelmo
