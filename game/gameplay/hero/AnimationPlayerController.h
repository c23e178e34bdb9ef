#pragma once
// The game's vocabulary of animation triggers over one Animator: which clip and speed a trigger plays, how
// long the cross-fade between two triggers lasts, single plays, cuts and two clips in sequence.
//
//     AnimationPlayerController player(*body.GetComponent<qv::Animator>());
//     player.Initialize(settings.Animations, settings.Transitions, settings.DefaultAnimationFade);
//     player.Play(AnimationTrigger::Running);
//     StartRoutine(player.PlaySequenceWithFade(AnimationTrigger::Happiness, AnimationTrigger::Running));
//
// Fades are looked up in this order: the exact pair, the source's fade to any trigger, the target's fade
// from any trigger, the default fade. The first Play looks its fade up from `Unknown`.
//
// Lifetime: the animator is held by a weak handle, so a player outliving its body does nothing. Routines
// from PlaySequence and PlaySequenceWithFade end at their next frame once the player is destroyed.
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/foundation/settings/AnimationData.h"

#include <map>
#include <memory>
#include <span>
#include <string>

namespace Game {

/// One play of a clip: it counts as running while that clip is still the animator's current one and has not
/// reached its end (a looping clip runs until replaced).
class AnimationPlayState {
public:
    AnimationPlayState() = default;
    AnimationPlayState(qv::Handle<qv::Animator> animator, uint64_t serial) : _animator(animator), _serial(serial) {}
    bool IsRunning() const;
    /// True once another play took the animator over (or the animator is gone): the clip did not end, it was cut.
    bool IsReplaced() const;
    /// Seconds of the clip left at authored speed; 0 once it no longer runs.
    float RemainingTime() const;

private:
    qv::Handle<qv::Animator> _animator;
    uint64_t _serial = 0;
};

class AnimationPlayerController {
public:
    /// Seconds of the fade when Initialize names none.
    static constexpr float kDefaultFade = 0.25f;

    explicit AnimationPlayerController(qv::Animator& animator);
    ~AnimationPlayerController();
    AnimationPlayerController(const AnimationPlayerController&) = delete;
    AnimationPlayerController& operator=(const AnimationPlayerController&) = delete;

    /// Stores the default fade (seconds), registers each animation in order, and adds each transition (both
    /// ways when it says so). A second exact transition for one pair throws std::invalid_argument.
    void Initialize(std::span<const AnimationData> animations, std::span<const AnimationFadeData> transitions,
                    float defaultFade);
    /// A trigger already registered keeps its first entry; the second is logged as an error.
    void RegisterAnimation(const AnimationData& data);
    void RegisterAnimation(AnimationTrigger trigger, std::string clip, float speed);
    void AddTransition(AnimationTrigger first, AnimationTrigger second, const AnimationFadeData& data);
    float GetFadeDuration(AnimationTrigger from, AnimationTrigger to) const;
    bool HasAnimation(AnimationTrigger trigger) const { return _animations.count(trigger) != 0; }
    /// The registered playback speed of a trigger's clip; 1 for a trigger with none.
    float SpeedOf(AnimationTrigger trigger) const {
        auto it = _animations.find(trigger);
        return it == _animations.end() ? 1.0f : it->second.Speed;
    }

    /// Cross-fades to the trigger's clip from `normalizedTime` (0 restarts it) at the entry's speed.
    /// Throws std::out_of_range for a trigger with no registered animation.
    AnimationPlayState Play(AnimationTrigger trigger, float normalizedTime = 0);
    /// The same with no fade, keeping the playback speed the animator had.
    AnimationPlayState PlayImmediately(AnimationTrigger trigger, float normalizedTime = 0);
    /// Plays `first`, waits until its clip has ended, then plays `second`. Ends without `second` when another
    /// play replaced `first`: a monster killed while taking damage must not go back to running.
    qv::Routine PlaySequence(AnimationTrigger first, AnimationTrigger second);
    /// Plays `first`, and `second` once the clip left of `first` is no longer than the pair's fade, so the
    /// fade ends as `first` ends. Ends without `second` when `first` stops running on its own (replaced).
    qv::Routine PlaySequenceWithFade(AnimationTrigger first, AnimationTrigger second);
    /// Playback speed factor of the current clip.
    void SetSpeed(float speed);
    void SetTime(float normalizedTime);
    /// Stops the player: every clip ends and the body keeps its pose until the next Play.
    void Stop();

    AnimationTrigger CurrentTrigger() const { return _currentTrigger; }
    const AnimationPlayState& LastState() const { return _lastState; }
    qv::Animator* Animator() const { return _animator.Get(); }

private:
    struct Entry {
        std::string Clip;
        float Speed = 1;
    };
    static int PairKey(AnimationTrigger first, AnimationTrigger second) {
        return static_cast<int>(first) * 100 + static_cast<int>(second);
    }
    const Entry& Find(AnimationTrigger trigger) const;
    static qv::Routine Sequence(std::weak_ptr<AnimationPlayerController*> self, AnimationTrigger first,
                                AnimationTrigger second, bool withFade);

    qv::Handle<qv::Animator> _animator;
    std::map<AnimationTrigger, Entry> _animations;
    std::map<int, float> _exact;
    std::map<AnimationTrigger, float> _fromAny;  // by target
    std::map<AnimationTrigger, float> _toAny;    // by source
    float _defaultFade = kDefaultFade;
    AnimationPlayState _lastState;
    AnimationTrigger _currentTrigger = AnimationTrigger::Unknown;
    std::shared_ptr<AnimationPlayerController*> _self;  // routines hold it weakly
};

}  // namespace Game
