#pragma once
// Plays a skeleton's clips and writes the pose into the SkinPose on the same object.
//
//     auto& animator = monster.GetComponent<qv::Animator>();   // InstantiateModel adds one
//     animator->Play("Run");                                   // loops if the clip does
//     animator->CrossFade("Jump", 0.2f);                       // blends over 0.2 s
//     animator->clipEvent.Add(this, [](std::string_view e) { if (e == "Footstep") ...; });
//     co_await animator->PlayToEnd("Cheer");                   // plays once, resumes when it ends
//     qv::Mat4 hat = animator->JointWorldMatrix("HatAnchor");
//
// Lifetime: sampled by the AnimationSystem in the animation phase of each tick, with the scaled tick times
// `speed`. The pose it writes is kept while the animator is disabled. Until the first sample the pose is the rest pose. Clips are shared; the animator keeps those it
// holds alive. Events are raised for the clip being faded in (never for the ones fading out), once each time
// its playhead passes them, also across a loop.
#include "engine/animation/SkeletonData.h"
#include "engine/math/Math.h"
#include "engine/physics/CallbackList.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Animator : public Component {
public:
    Animator(SkeletonPtr skeleton, std::vector<ClipPtr> clips);
    ~Animator() override;

    const SkeletonPtr& Skeleton() const { return _skeleton; }
    void AddClip(ClipPtr clip);
    bool HasClip(std::string_view name) const;

    /// Playback rate; 1 is authored speed, 0 freezes, negative values are treated as 0.
    float speed = 1;
    /// Seconds of the cross-fade SetTrigger uses when a trigger names no fade of its own. Above ~0.4 quick
    /// actions (a hit, a jump) start visibly late.
    float defaultFade = 0.15f;

    /// Starts `clip` from its beginning, fading from the current pose over `fadeSeconds` (0 cuts).
    /// `loop` overrides the clip's own flag. Throws std::invalid_argument for an unknown clip.
    void Play(std::string_view clip, float fadeSeconds = 0, std::optional<bool> loop = {});
    void CrossFade(std::string_view clip, float fadeSeconds) { Play(clip, fadeSeconds); }
    /// Stops every clip: nothing plays (IsDone, no current clip), the body keeps the pose it has, no event is
    /// raised, and a routine awaiting PlayToEnd resumes. The next Play starts afresh.
    void Stop();
    /// Plays `clip` once and resumes the awaiting routine when it has ended, been replaced by another Play,
    /// or the animator has gone. The clip does not loop.
    Routine PlayToEnd(std::string clip, float fadeSeconds = 0.15f);

    /// Names a trigger: SetTrigger(trigger) then cross-fades to `clip`. Unbound triggers play the clip of
    /// the same name.
    void BindTrigger(std::string trigger, std::string clip, float fadeSeconds, std::optional<bool> loop = {});
    void SetTrigger(std::string_view trigger);

    /// The clip being played (faded in), or empty.
    std::string_view CurrentClip() const;
    /// Seconds into the current clip (wrapped when it loops).
    float CurrentTime() const;
    /// 0 to 1 through the current clip; 1 once a clip that does not loop has ended.
    float NormalizedTime() const;
    /// Seconds of the current clip at authored speed; 0 when nothing plays.
    float CurrentDuration() const;
    /// Moves the current clip's playhead to `normalized` (clamped to 0..1) of its length. Events between the
    /// old and the new place are not raised.
    void SetNormalizedTime(float normalized);
    /// The current clip has played to its end and does not loop (or nothing plays).
    bool IsDone() const;
    /// Rises with every Play; lets a waiter tell whether its clip was replaced.
    uint64_t PlaySerial() const { return _playSerial; }

    /// Raised with the event's name as the playhead passes it.
    CallbackList<std::string_view> clipEvent;

    /// Joint transforms after the last sample: in the space of the animator's object, and in the world.
    /// Throw std::out_of_range for a bad index and std::invalid_argument for an unknown name.
    Mat4 JointModelMatrix(int joint) const;
    Mat4 JointWorldMatrix(int joint) const;
    Mat4 JointWorldMatrix(std::string_view jointName) const;
    int FindJoint(std::string_view jointName) const;

    /// Advances by `seconds` (before `speed`), raises events, writes the pose. Called by AnimationSystem.
    void Advance(float seconds);

    static const std::vector<Animator*>& Live();

private:
    struct State {
        ClipPtr clip;
        float time = 0;
        bool loop = false;
        float weight = 1;      // of this state over everything before it
        float fadeSeconds = 0;  // time to reach weight 1
        bool fresh = true;      // not yet advanced: events at time 0 are still ahead
    };
    struct Trigger {
        std::string clip;
        float fade;
        std::optional<bool> loop;
    };
    void OnEnable() override;
    void OnDisable() override;
    ClipPtr Find(std::string_view name) const;
    void WritePose();

    SkeletonPtr _skeleton;
    std::vector<ClipPtr> _clips;
    std::map<std::string, Trigger, std::less<>> _triggers;
    std::vector<State> _states;  // oldest first; the last is the current one
    std::vector<Mat4> _model;    // joint model-space transforms
    uint64_t _playSerial = 0;
    bool _stopped = false;  // stopped with no clip since: the pose stays as it was
    int _liveIndex = -1;
};

}  // namespace qv
