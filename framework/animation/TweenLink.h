#pragma once
// Plays another tween, `delay` seconds (plus GroupDelay) later: a tween reused in several groups.
#include "framework/animation/Tween.h"

namespace Zelmo {

class TweenLink : public Tween {
public:
    void SetTween(Tween& tween) { _tween = &tween; }
    void SetDelay(float seconds) { _delay = seconds; }

    void UpdateTime(float time) override {
        if (!_tween) return;
        float a = _delay + GroupDelay;
        _tween->UpdateTime(time >= a ? time - a : 0);
    }
    float GetDuration() override { return GroupDelay + _delay + (_tween ? _tween->GetDuration() : 0); }
    qv::GameObject* GetSceneObject() override { return _tween ? _tween->GetSceneObject() : nullptr; }
    void OnStartPlaying() override {
        if (_tween) _tween->OnStartPlaying();
    }

private:
    qv::Handle<Tween> _tween;
    float _delay = 0;
};

}  // namespace Zelmo
