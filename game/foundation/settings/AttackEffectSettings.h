#pragma once
// The boss duel's attack effect: the power the player's taps build and how fast it drains, and its look.
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/MonsterEnums.h"

namespace Game {

struct AttackEffectSettings {
    /// Seconds of scaled time into the duel before the boss grows angry; then the drain's factor grows by
    /// BossAngrySpeed a second, without bound.
    float BossAngryTimeout = 0;
    float BossAngrySpeed = 0;
    /// Power a tap adds, 0..1.
    float PowerIncreaseStep = 0;
    /// Power added a second without taps; above 0 or an idle duel never ends.
    float PowerAutoIncreaseStep = 0;
    float PowerLerpSpeed = 0;
    /// Power lost a second against a small companion.
    float PowerHighDecreaseSpeed = 0;
    float PowerMediumDecreaseSpeed = 0;
    float PowerLowDecreaseSpeed = 0;
    float StatProgressValue = 0.5f;
    /// Seconds.
    float ShowDuration = 0.5f;
    /// Seconds.
    float HideDuration = 0.3f;
    /// Seconds.
    float HideDelay = 1;
    /// Seconds.
    float ReviveDelay = 0.5f;
    /// Degrees a frame, not scaled by the frame's length: the beam's shimmer.
    float InnerRotationSpeed = 0;
    float OuterRotationSpeed = 0;
    float GlowRotationSpeed = 0;
    float TwirlRotationSpeed = 0;
    float SourcePulseScale = 0;
    float SourcePulseSpeed = 0;
    float SourcePulseAmplitude = 0;
    QV_FIELDS(AttackEffectSettings, BossAngryTimeout, BossAngrySpeed, PowerIncreaseStep, PowerAutoIncreaseStep, PowerLerpSpeed, PowerHighDecreaseSpeed, PowerMediumDecreaseSpeed, PowerLowDecreaseSpeed, StatProgressValue, ShowDuration, HideDuration, HideDelay, ReviveDelay, InnerRotationSpeed, OuterRotationSpeed, GlowRotationSpeed, TwirlRotationSpeed, SourcePulseScale, SourcePulseSpeed, SourcePulseAmplitude);

    float GetDecreaseSpeed(MonsterSize size) const {
        switch (size) {
        case MonsterSize::Small: return PowerHighDecreaseSpeed;
        case MonsterSize::Medium: return PowerMediumDecreaseSpeed;
        case MonsterSize::Large: return PowerLowDecreaseSpeed;
        }
        return 0;
    }
    void Check(qv::RecordReader& reader) const {
        reader.Require(PowerAutoIncreaseStep > 0, "PowerAutoIncreaseStep", "must be above 0");
    }
};

}  // namespace Game
