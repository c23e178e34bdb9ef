#pragma once
// The squad's power orbs after a won battle. Read from content/settings/OrbsSettings.json; the orb and its
// effects are templates named there and built by the finale's registration.
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"
#include "framework/datatypes/FloatRange.h"
#include "game/foundation/datatypes/MonsterEnums.h"
#include "game/foundation/settings/SettingsLookup.h"
#include "game/foundation/settings/Vector3Record.h"

#include <vector>

namespace qv {
class ParticleEmitter;
}

namespace Game {

class OrbView;

/// The look of one orb colour: the particle effects copied for the charge glow, the flying sphere and the
/// burst at the target, by name.
struct OrbData {
    OrbType _type = OrbType::Orange;
    Zelmo::Template<qv::ParticleEmitter> ChargeTemplate;
    Zelmo::Template<qv::ParticleEmitter> SphereTemplate;
    Zelmo::Template<qv::ParticleEmitter> NovaTemplate;
    QV_FIELDS(OrbData, _type, ChargeTemplate, SphereTemplate, NovaTemplate);

    OrbType Type() const { return _type; }
};

struct OrbsSettings {
    /// The bare orb that each squad monster carries; OrbView::Initialize fills it with one OrbData's effects.
    Zelmo::Template<OrbView> OrbitTemplate;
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
    /// One entry per orb colour that monsters carry.
    std::vector<OrbData> _data;
    QV_FIELDS(OrbsSettings, OrbitTemplate, IncreasePowerLerp, DecreasePowerLerp, ShotDuration, HideChargeDuration,
              HideSphereDuration, NovaDelay, ChargeScaleRange, SphereScaleRange, StartPointOffset, EndPointOffset, _data);

    /// The data of that colour; throws std::out_of_range naming it when none is authored.
    const OrbData& GetData(OrbType type) const { return detail::FindByKey(_data, type, &KeyOf, "OrbsSettings"); }

    void Check(qv::RecordReader& reader) const {
        reader.Require(ShotDuration > 0, "ShotDuration", "must be above 0");
        reader.Require(HideChargeDuration > 0 && HideSphereDuration > 0, "HideChargeDuration", "durations must be above 0");
        reader.Require(NovaDelay >= 0, "NovaDelay", "must not be negative");
        reader.Require(IncreasePowerLerp > 0 && DecreasePowerLerp > 0, "IncreasePowerLerp", "rates must be above 0");
        detail::RequireUniqueKeys(reader, _data, "_data", "_type", &KeyOf);
    }

private:
    static OrbType KeyOf(const OrbData& data) { return data.Type(); }
};

}  // namespace Game
