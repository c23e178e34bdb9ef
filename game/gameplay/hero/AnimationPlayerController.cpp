/*
 * Turns animation triggers into clip plays on one animator and picks the cross-fade between them.
 * Initialize fills the clip and fade tables, which Play then reads, with the trigger played last
 * as the source of the next fade. Each play hands back a state stamped with the animator's play
 * serial, and comparing serials later tells whether that play is still the current one. The
 * sequences are routines that poll such a state once a tick and reach the player through a weak
 * pointer.
 */
#include "game/gameplay/hero/AnimationPlayerController.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace Game {

bool AnimationPlayState::IsRunning() const {
    qv::Animator* animator = _animator.Get();
    return animator && animator->IsActiveAndEnabled() && animator->PlaySerial() == _serial && !animator->IsDone();
}

// A clip that came to its own end is neither running nor replaced, and PlaySequence depends on
// that difference to go on to its second clip.
bool AnimationPlayState::IsReplaced() const {
    qv::Animator* animator = _animator.Get();
    return !animator || animator->PlaySerial() != _serial;
}

// A clip of 2 seconds at normalized time 0.75 has 2 * (1 - 0.75) = 0.5 seconds left.
float AnimationPlayState::RemainingTime() const {
    if (!IsRunning()) return 0;
    qv::Animator* animator = _animator.Get();
    return animator->CurrentDuration() * (1 - animator->NormalizedTime());
}

// _self owns just a small cell holding this address, not the player. The cell dies with the
// player, which is what makes the routines' weak pointers expire.
AnimationPlayerController::AnimationPlayerController(qv::Animator& animator)
    : _animator(&animator), _self(std::make_shared<AnimationPlayerController*>(this)) {}

AnimationPlayerController::~AnimationPlayerController() = default;

void AnimationPlayerController::Initialize(std::span<const AnimationData> animations,
                                           std::span<const AnimationFadeData> transitions, float defaultFade) {
    _defaultFade = defaultFade;
    for (const AnimationData& data : animations) RegisterAnimation(data);
    for (const AnimationFadeData& data : transitions) {
        const AnimationTrigger first = data.GetFirstTrigger(), second = data.GetSecondTrigger();
        AddTransition(first, second, data);
        // A pair of two named triggers marked ToBothSides must not be listed in reverse as well,
        // since the reverse is added here and a second add throws.
        if (data.ToBothSides) AddTransition(second, first, data);
    }
}

void AnimationPlayerController::RegisterAnimation(const AnimationData& data) {
    const AnimationTrigger trigger = data.GetTrigger();
    if (_animations.count(trigger)) {
        qv::Log::Error("Animation with trigger \"{}\" is already registered.", AnimationTriggerName(trigger));
        return;
    }
    _animations[trigger] = Entry{data.AnimationClip, data.Speed};
}

void AnimationPlayerController::RegisterAnimation(AnimationTrigger trigger, std::string clip, float speed) {
    RegisterAnimation(AnimationData(trigger, std::move(clip), speed));
}

void AnimationPlayerController::AddTransition(AnimationTrigger first, AnimationTrigger second,
                                              const AnimationFadeData& data) {
    // A fade with ANY on one side overwrites an earlier one for the same trigger, while an exact
    // pair may be added once.
    if (first == AnimationTrigger::ANY) {
        _fromAny[second] = data.FadeDuration;
    } else if (second == AnimationTrigger::ANY) {
        _toAny[first] = data.FadeDuration;
    } else if (!_exact.emplace(PairKey(first, second), data.FadeDuration).second) {
        throw std::invalid_argument("A transition from " + std::string(AnimationTriggerName(first)) + " to " +
                                    std::string(AnimationTriggerName(second)) + " is already added.");
    }
}

float AnimationPlayerController::GetFadeDuration(AnimationTrigger from, AnimationTrigger to) const {
    // The key keeps the direction: triggers valued 3 and 7 give 307, and 7 and 3 give 703. Keys
    // stay distinct as long as trigger values lie between 0 and 99.
    if (auto it = _exact.find(PairKey(from, to)); it != _exact.end()) return it->second;
    if (auto it = _toAny.find(from); it != _toAny.end()) return it->second;
    if (auto it = _fromAny.find(to); it != _fromAny.end()) return it->second;
    return _defaultFade;
}

// The reference stays good when more animations are registered, because a std::map doesn't move
// its entries.
const AnimationPlayerController::Entry& AnimationPlayerController::Find(AnimationTrigger trigger) const {
    auto it = _animations.find(trigger);
    if (it == _animations.end())
        throw std::out_of_range("No animation is registered for trigger " + std::string(AnimationTriggerName(trigger)) + ".");
    return it->second;
}

AnimationPlayState AnimationPlayerController::Play(AnimationTrigger trigger, float normalizedTime) {
    // The fade is looked up while _currentTrigger still names the old clip, and Find throws before
    // the animator or any field has changed.
    const float fade = GetFadeDuration(_currentTrigger, trigger);
    const Entry& entry = Find(trigger);
    qv::Animator* animator = _animator.Get();
    if (!animator) return {};
    animator->Play(entry.Clip, fade);
    if (normalizedTime > 0) animator->SetNormalizedTime(normalizedTime);
    animator->speed = entry.Speed;
    _currentTrigger = trigger;
    _lastState = AnimationPlayState(_animator, animator->PlaySerial());
    return _lastState;
}

AnimationPlayState AnimationPlayerController::PlayImmediately(AnimationTrigger trigger, float normalizedTime) {
    const Entry& entry = Find(trigger);
    qv::Animator* animator = _animator.Get();
    if (!animator) return {};
    animator->Play(entry.Clip, 0);
    if (normalizedTime > 0) animator->SetNormalizedTime(normalizedTime);
    _currentTrigger = trigger;
    _lastState = AnimationPlayState(_animator, animator->PlaySerial());
    return _lastState;
}

qv::Routine AnimationPlayerController::PlaySequence(AnimationTrigger first, AnimationTrigger second) {
    return Sequence(_self, first, second, false);
}

qv::Routine AnimationPlayerController::PlaySequenceWithFade(AnimationTrigger first, AnimationTrigger second) {
    return Sequence(_self, first, second, true);
}

// Static, with its arguments taken by value, so the suspended routine holds no implicit pointer to
// a player that may be destroyed meanwhile.
qv::Routine AnimationPlayerController::Sequence(std::weak_ptr<AnimationPlayerController*> self, AnimationTrigger first,
                                                AnimationTrigger second, bool withFade) {
    auto alive = self.lock();
    if (!alive) co_return;
    AnimationPlayerController* player = *alive;
    const AnimationPlayState state = player->Play(first);
    const float fade = player->GetFadeDuration(first, second);
    // Kept across the waits, this strong pointer would hold the cell alive and expired() below
    // could never turn true.
    alive.reset();
    while (true) {
        if (!withFade) {
            // Tested before IsRunning, because a replaced clip isn't running either and would
            // otherwise lead on to the second clip.
            if (state.IsReplaced()) co_return;
            if (!state.IsRunning()) break;
        } else {
            if (!state.IsRunning()) co_return;
            // With a pair fade of 0.25, the second clip starts at the first tick that finds 0.25
            // seconds or less remaining.
            if (state.RemainingTime() <= fade) break;
        }
        co_await qv::NextTick();
        if (self.expired()) co_return;
    }
    if (auto again = self.lock()) (*again)->Play(second);
}

// Lasts until the next Play, which sets its entry's speed; PlayImmediately leaves it in force.
void AnimationPlayerController::SetSpeed(float speed) {
    if (qv::Animator* animator = _animator.Get()) animator->speed = speed;
}

void AnimationPlayerController::SetTime(float normalizedTime) {
    if (qv::Animator* animator = _animator.Get()) animator->SetNormalizedTime(normalizedTime);
}

// _currentTrigger is kept, so the next Play still takes its fade from the clip that was stopped.
void AnimationPlayerController::Stop() {
    if (qv::Animator* animator = _animator.Get()) animator->Stop();
}

}  // namespace Game
