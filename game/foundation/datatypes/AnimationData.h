#pragma once
// The animation records of the hero and the boss: which clip plays for a trigger, and how long the cross-fade
// between two triggers lasts. The animation adapter reads them.
//
//     {"Trigger": "Running", "AnimationClip": "Run", "Speed": 1.2}
//     {"FirstTrigger": "ANY", "SecondTrigger": "Dying", "FadeDuration": 0.1, "ToBothSides": false}
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/PresentationEnums.h"

#include <string>

namespace Game {

/// An AnimationTrigger written by its name ("ANY" for the wildcard); converts to and from the enumeration.
struct AnimationTriggerField {
    AnimationTrigger Value = AnimationTrigger::Unknown;

    AnimationTriggerField() = default;
    AnimationTriggerField(AnimationTrigger value) : Value(value) {}
    operator AnimationTrigger() const { return Value; }

    std::string ToRecordText() const { return std::string(AnimationTriggerName(Value)); }
    void FromRecordText(const std::string& name) {
        auto parsed = ParseAnimationTrigger(name);
        if (!parsed) throw qv::RecordError("unknown animation trigger '" + name + "'");
        Value = *parsed;
    }
};

struct AnimationData {
    AnimationTriggerField Trigger;
    /// Name of the clip in the character's model.
    std::string AnimationClip;
    /// Playback rate; 1 is as authored, 0 freezes the clip.
    float Speed = 1;
    QV_FIELDS(AnimationData, Trigger, AnimationClip, Speed);

    AnimationData() = default;
    AnimationData(AnimationTrigger trigger, std::string clip, float speed)
        : Trigger(trigger), AnimationClip(std::move(clip)), Speed(speed) {}
};

struct AnimationFadeData {
    /// ANY makes this the fade into SecondTrigger from every trigger.
    AnimationTriggerField FirstTrigger;
    AnimationTriggerField SecondTrigger;
    /// Seconds of the cross-fade.
    float FadeDuration = 0;
    /// The same fade also applies from the second trigger to the first.
    bool ToBothSides = false;
    QV_FIELDS(AnimationFadeData, FirstTrigger, SecondTrigger, FadeDuration, ToBothSides);

    void Check(qv::RecordReader& reader) const { reader.Require(FadeDuration >= 0, "FadeDuration", "must not be negative"); }
};

}  // namespace Game
