#pragma once
// The squad's power orbs after a won battle. Read from content/settings/OrbsSettings.json.
#include "engine/serialization/Record.h"
#include "framework/datatypes/FloatRange.h"
#include "game/foundation/settings/Vector3Record.h"

#include <string>
#include <vector>

namespace Game {

/// The look of one orb colour: the charge glow, the flying sphere and the burst at the target.
struct OrbData {
    std::string Name = "Orange";
    /// sRGB colours of the hot core and the outer glow.
    std::string CoreColor = "#fff6c8";
    std::string GlowColor = "#ffb23e";
    QV_FIELDS(OrbData, Name, CoreColor, GlowColor);
};

struct OrbsSettings {
    /// Per second: how fast the charge follows the power bar upwards and downwards. Near 0 it lags the bar.
    float IncreasePowerLerp = 8;
    float DecreasePowerLerp = 4;
    /// Seconds of a sphere's flight; also from the shot to the final kick.
    float ShotDuration = 0.45f;
    /// Seconds the charge glow and the sphere take to shrink away.
    float HideChargeDuration = 0.2f;
    float HideSphereDuration = 0.25f;
    /// Seconds between the bursts of two neighbouring squad places.
    float NovaDelay = 0.08f;
    /// Scale of the charge glow at power 0 and 1, and of the sphere and the burst.
    Zelmo::FloatRange ChargeScaleRange{0.5f, 1.6f};
    Zelmo::FloatRange SphereScaleRange{0.7f, 1.6f};
    /// Where the orb hangs before a monster (its frame), and where the sphere ends beside the target.
    Vector3Record StartPointOffset{0, 1.4f, 1.1f};
    Vector3Record EndPointOffset{0, 1.6f, -0.8f};
    std::vector<OrbData> Orbs{OrbData{}};
    QV_FIELDS(OrbsSettings, IncreasePowerLerp, DecreasePowerLerp, ShotDuration, HideChargeDuration, HideSphereDuration, NovaDelay,
              ChargeScaleRange, SphereScaleRange, StartPointOffset, EndPointOffset, Orbs);

    /// The orb named `name`, else the first.
    const OrbData& GetOrb(const std::string& name) const {
        for (const auto& orb : Orbs)
            if (orb.Name == name) return orb;
        return Orbs.front();
    }

    void Check(qv::RecordReader& reader) const {
        reader.Require(ShotDuration > 0, "ShotDuration", "must be above 0");
        reader.Require(HideChargeDuration > 0 && HideSphereDuration > 0, "HideChargeDuration", "durations must be above 0");
        reader.Require(NovaDelay >= 0, "NovaDelay", "must not be negative");
        reader.Require(IncreasePowerLerp > 0 && DecreasePowerLerp > 0, "IncreasePowerLerp", "rates must be above 0");
        reader.Require(!Orbs.empty(), "Orbs", "must hold at least one orb");
    }
};

}  // namespace Game
