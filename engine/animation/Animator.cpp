/*
 * Plays clips as a stack of cross-fading states and turns the result into joint matrices. Play
 * pushes a state onto the end; each Advance moves the playheads and fade weights, drops states
 * hidden by a finished fade, writes the pose and then raises the events passed. The last state is
 * the current one, which the queries and events refer to. The play serial changes on Play and
 * Stop, so waiting routines and the event loop can tell that their clip was replaced.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipSampler.h"
#include "engine/animation/SkinPose.h"
#include "engine/core/Log.h"
#include "engine/render/LiveList.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qv {

namespace {

LiveList<Animator>& Registry() {
    static LiveList<Animator> list;
    return list;
}

// States kept for a cross-fade chain; older ones are dropped (their weight no longer shows).
constexpr size_t kMaxStates = 4;

// Holds the animator by handle and the clip name by value, because the animator may be destroyed
// while the routine waits. The serial is read after Play so that it belongs to this playback; a
// later Play or Stop changes it and ends the wait, as does disabling the animator.
Routine PlayToEndRoutine(Handle<Animator> animator, std::string clip, float fadeSeconds) {
    if (!animator) co_return;
    animator->Play(clip, fadeSeconds, false);
    const uint64_t serial = animator->PlaySerial();
    co_await Until([animator, serial] {
        return !animator || !animator->IsActiveAndEnabled() || animator->PlaySerial() != serial || animator->IsDone();
    });
}

}  // namespace

// The rest pose fills the joint matrices at once, so attachment points can be asked for before the
// first Advance. Without a skeleton the matrices stay empty and JointModelMatrix throws for every
// index.
Animator::Animator(SkeletonPtr skeleton, std::vector<ClipPtr> clips) : _skeleton(std::move(skeleton)) {
    for (auto& c : clips) AddClip(std::move(c));
    if (_skeleton) ModelSpace(*_skeleton, RestPose(*_skeleton), _model);
}

Animator::~Animator() { Registry().Remove(_liveIndex); }

const std::vector<Animator*>& Animator::Live() { return Registry().Items(); }

void Animator::OnEnable() { Registry().Add(this, _liveIndex); }
void Animator::OnDisable() { Registry().Remove(_liveIndex); }

// A clip with a known name takes the old one's place, which keeps names unique. States hold their
// own pointer, so one already playing goes on with the old clip until it is played again.
void Animator::AddClip(ClipPtr clip) {
    if (!clip) return;
    for (auto& c : _clips)
        if (c->name == clip->name) {
            c = std::move(clip);
            return;
        }
    _clips.push_back(std::move(clip));
}

ClipPtr Animator::Find(std::string_view name) const {
    for (auto& c : _clips)
        if (c->name == name) return c;
    return nullptr;
}

bool Animator::HasClip(std::string_view name) const { return Find(name) != nullptr; }

void Animator::Play(std::string_view clipName, float fadeSeconds, std::optional<bool> loop) {
    ClipPtr clip = Find(clipName);
    // Checked before any state is touched, so an unknown name leaves the current playback as it
    // was.
    if (!clip) {
        std::string known;
        for (auto& c : _clips) known += (known.empty() ? "" : ", ") + c->name;
        throw std::invalid_argument(fmt::format("animator on '{}' has no clip '{}' (has: {})", Owner().Name(), clipName,
                                                known.empty() ? "none" : known));
    }
    ++_playSerial;
    _stopped = false;
    State state{clip, 0, loop.value_or(clip->loop), 1, 0};
    state.fresh = true;
    // Negated so that a NaN fade cuts just as zero does. With nothing to fade from, as after Stop,
    // the clip also starts at full weight.
    if (!(fadeSeconds > 0) || _states.empty()) {
        _states.clear();
    } else {
        state.weight = 0;
        state.fadeSeconds = fadeSeconds;
        if (_states.size() >= kMaxStates) _states.erase(_states.begin());
    }
    _states.push_back(std::move(state));
}

void Animator::Stop() {
    _states.clear();
    _stopped = true;
    ++_playSerial;
}

void Animator::BindTrigger(std::string trigger, std::string clip, float fadeSeconds, std::optional<bool> loop) {
    _triggers[std::move(trigger)] = Trigger{std::move(clip), fadeSeconds, loop};
}

// A binding's clip name is first looked up here, so a trigger bound to an unknown clip throws from
// Play now, not from BindTrigger.
void Animator::SetTrigger(std::string_view trigger) {
    auto it = _triggers.find(trigger);
    if (it != _triggers.end()) Play(it->second.clip, it->second.fade, it->second.loop);
    else Play(trigger, defaultFade);
}

std::string_view Animator::CurrentClip() const { return _states.empty() ? std::string_view{} : std::string_view(_states.back().clip->name); }

float Animator::CurrentTime() const { return _states.empty() ? 0 : _states.back().time; }

float Animator::NormalizedTime() const {
    if (_states.empty()) return 1;
    const State& s = _states.back();
    return s.clip->duration > 0 ? Clamp01(s.time / s.clip->duration) : 1;
}

float Animator::CurrentDuration() const { return _states.empty() ? 0 : _states.back().clip->duration; }

void Animator::SetNormalizedTime(float normalized) {
    if (_states.empty()) return;
    State& s = _states.back();
    s.time = Clamp01(normalized) * s.clip->duration;
}

bool Animator::IsDone() const {
    if (_states.empty()) return true;
    const State& s = _states.back();
    // Advance clamps a clip that does not loop to exactly its duration, so this comparison is
    // reached without a tolerance.
    return !s.loop && s.time >= s.clip->duration;
}

Routine Animator::PlayToEnd(std::string clip, float fadeSeconds) { return PlayToEndRoutine(this, std::move(clip), fadeSeconds); }

void Animator::Advance(float seconds) {
    // A negative or non-finite input gives a step of zero; the pose is still written and a fresh
    // state still raises its events at time 0.
    const float dt = std::isfinite(seconds) && seconds > 0 ? seconds * std::max(0.0f, std::isfinite(speed) ? speed : 0.0f) : 0.0f;
    // Passed events are collected first and raised last: a callback may Play, which replaces the states.
    struct Pending {
        ClipPtr clip;
        float from, to;
    };
    std::vector<Pending> pending;
    for (size_t i = 0; i < _states.size(); ++i) {
        State& s = _states[i];
        const float duration = s.clip->duration;
        float from = s.fresh ? -1.0f : s.time;
        s.fresh = false;
        float to = s.time + dt;
        bool current = i + 1 == _states.size();
        // A 1 s loop at 0.9 s stepped by 0.3 s gives two event windows: after 0.9 up to 1.0, then
        // from the start up to 0.2. The lower bound of -1 lets an event at time 0 pass the strict
        // comparison below.
        if (s.loop && duration > 0 && to > duration) {
            if (current) pending.push_back({s.clip, from, duration});
            to = std::fmod(to, duration);
            from = -1.0f;
        } else if (to > duration) {
            to = duration;
        }
        if (current) pending.push_back({s.clip, from, to});
        s.time = to;
        // The fade uses the step already scaled by speed: in a 0.2 s fade a step of 0.05 s adds
        // 0.25, and at double speed the fade takes half as long.
        if (s.weight < 1) s.weight = s.fadeSeconds > 0 ? std::min(1.0f, s.weight + dt / s.fadeSeconds) : 1.0f;
    }
    // A state at full weight hides everything before it.
    for (size_t i = _states.size(); i-- > 1;)
        if (_states[i].weight >= 1) {
            _states.erase(_states.begin(), _states.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    // With the states cleared, WritePose would put the body back in its rest pose.
    if (_stopped) return;
    WritePose();
    const uint64_t serial = _playSerial;
    for (auto& p : pending) {
        for (const ClipEvent& e : p.clip->events) {
            if (!(e.time > p.from && e.time <= p.to)) continue;
            // A Play from a callback starts a new clip: the old one's later events no longer belong.
            if (_playSerial != serial || !IsActiveAndEnabled()) return;
            clipEvent.Emit([this, serial] { return _playSerial == serial && IsActiveAndEnabled(); }, std::string_view(e.name));
        }
    }
}

// The oldest state is the base and is sampled without regard to its weight. Each later layer
// starts from the rest pose, so joints its clip does not animate fade towards rest.
void Animator::WritePose() {
    if (!_skeleton) return;
    std::vector<JointPose> pose = RestPose(*_skeleton);
    if (!_states.empty()) {
        SampleClip(*_states.front().clip, _states.front().time, pose);
        for (size_t i = 1; i < _states.size(); ++i) {
            std::vector<JointPose> layer = RestPose(*_skeleton);
            SampleClip(*_states[i].clip, _states[i].time, layer);
            BlendPoses(pose, layer, _states[i].weight);
        }
    }
    ModelSpace(*_skeleton, pose, _model);
    // Skinning is updated only when both skeletons have the same joint count, since matrices are
    // matched by index. The inverse bind matrix takes a vertex into joint space before the joint's
    // transform places it.
    if (auto* skin = Owner().GetComponent<SkinPose>(); skin && skin->skeleton && skin->skeleton->joints.size() == _model.size()) {
        skin->matrices.resize(_model.size());
        for (size_t i = 0; i < _model.size(); ++i) skin->matrices[i] = _model[i] * _skeleton->joints[i].inverseBind;
        skin->MarkChanged();
    }
}

int Animator::FindJoint(std::string_view jointName) const {
    if (!_skeleton) return -1;
    for (size_t i = 0; i < _skeleton->joints.size(); ++i)
        if (_skeleton->joints[i].name == jointName) return static_cast<int>(i);
    return -1;
}

Mat4 Animator::JointModelMatrix(int joint) const {
    if (joint < 0 || static_cast<size_t>(joint) >= _model.size())
        throw std::out_of_range(fmt::format("animator on '{}': joint index {} is outside 0..{}", Owner().Name(), joint,
                                            static_cast<int>(_model.size()) - 1));
    return _model[static_cast<size_t>(joint)];
}

// Combines the object's transform at the time of the call with the joint's from the last sample.
Mat4 Animator::JointWorldMatrix(int joint) const { return Owner().LocalToWorld() * JointModelMatrix(joint); }

Mat4 Animator::JointWorldMatrix(std::string_view jointName) const {
    int j = FindJoint(jointName);
    if (j < 0) throw std::invalid_argument(fmt::format("animator on '{}' has no joint '{}'", Owner().Name(), jointName));
    return JointWorldMatrix(j);
}

}  // namespace qv
