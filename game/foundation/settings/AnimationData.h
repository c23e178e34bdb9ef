#pragma once
// Authored animation tables: which clip plays for a trigger, and how long the cross-fade between two
// triggers lasts. Triggers are named by text ("Running", "ANY"), clips by their name in the model.
//
//     "Animations":  [ { "Trigger": "Running", "AnimationClip": "Running", "Speed": 1.1 } ],
//     "Transitions": [ { "FirstTrigger": "ANY", "SecondTrigger": "Dying", "FadeDuration": 0.05 } ]
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/PresentationEnums.h"

#include <string>

namespace Game {

struct AnimationData {
    std::string Trigger = "Idle";
    std::string AnimationClip;
    /// Playback speed factor; 1 is the authored speed, 0 freezes the clip.
    float Speed = 1;
    QV_FIELDS(AnimationData, Trigger, AnimationClip, Speed);

    AnimationData() = default;
    AnimationData(AnimationTrigger trigger, std::string clip, float speed)
        : Trigger(AnimationTriggerName(trigger)), AnimationClip(std::move(clip)), Speed(speed) {}

    /// Throws qv::RecordError for a name that is no trigger.
    AnimationTrigger GetTrigger() const { return Parse(Trigger); }

    void Check(qv::RecordReader& reader) const {
        const auto trigger = ParseAnimationTrigger(Trigger);
        reader.Require(trigger.has_value() && *trigger != AnimationTrigger::ANY, "Trigger",
                       "must name an animation trigger other than ANY");
        reader.Require(!AnimationClip.empty(), "AnimationClip", "must name a clip");
        reader.Require(Speed >= 0, "Speed", "may not be negative");
    }

    static AnimationTrigger Parse(const std::string& name) {
        if (auto trigger = ParseAnimationTrigger(name)) return *trigger;
        throw qv::RecordError("unknown animation trigger '" + name + "'");
    }
};

struct AnimationFadeData {
    /// "ANY" makes this the fade into SecondTrigger from every trigger (or, as second, out of FirstTrigger).
    std::string FirstTrigger = "ANY";
    std::string SecondTrigger = "ANY";
    /// Seconds. Above ~0.4 a quick action (a hit, a throw) visibly starts late.
    float FadeDuration = 0.25f;
    /// The same fade also applies from the second trigger to the first.
    bool ToBothSides = false;
    QV_FIELDS(AnimationFadeData, FirstTrigger, SecondTrigger, FadeDuration, ToBothSides);

    AnimationFadeData() = default;
    AnimationFadeData(AnimationTrigger first, AnimationTrigger second, float fade, bool toBothSides)
        : FirstTrigger(AnimationTriggerName(first)), SecondTrigger(AnimationTriggerName(second)), FadeDuration(fade),
          ToBothSides(toBothSides) {}

    AnimationTrigger GetFirstTrigger() const { return AnimationData::Parse(FirstTrigger); }
    AnimationTrigger GetSecondTrigger() const { return AnimationData::Parse(SecondTrigger); }

    void Check(qv::RecordReader& reader) const {
        reader.Require(ParseAnimationTrigger(FirstTrigger).has_value(), "FirstTrigger", "must name an animation trigger");
        reader.Require(ParseAnimationTrigger(SecondTrigger).has_value(), "SecondTrigger", "must name an animation trigger");
        reader.Require(FadeDuration >= 0, "FadeDuration", "may not be negative");
    }
};

}  // namespace Game
