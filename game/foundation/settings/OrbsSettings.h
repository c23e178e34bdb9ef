#pragma once
// The squad's power orbs: their charge, their shot at the boss and one look per orb colour.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"
#include "framework/datatypes/FloatRange.h"
#include "game/foundation/datatypes/MonsterEnums.h"

#include <string>
#include <vector>

namespace Game {

class OrbView;

struct OrbData {
    OrbType _type = OrbType::Orange;
    /// Particle effect names.
    std::string ChargeTemplate;
    std::string SphereTemplate;
    std::string NovaTemplate;
    QV_FIELDS(OrbData, _type, ChargeTemplate, SphereTemplate, NovaTemplate);

    OrbType Type() const { return _type; }
};

struct OrbsSettings {
    Zelmo::Template<OrbView> OrbitTemplate;
    float IncreasePowerLerp = 0;
    float DecreasePowerLerp = 0;
    /// Seconds from the shot to the final kick.
    float ShotDuration = 0;
    /// Seconds.
    float HideChargeDuration = 0;
    /// Seconds.
    float HideSphereDuration = 0;
    /// Seconds.
    float NovaDelay = 0;
    Zelmo::FloatRange ChargeScaleRange;
    Zelmo::FloatRange SphereScaleRange;
    /// World units.
    qv::Vec3 StartPointOffset{0};
    /// World units.
    qv::Vec3 EndPointOffset{0};
    std::vector<OrbData> _data;
    QV_FIELDS(OrbsSettings, OrbitTemplate, IncreasePowerLerp, DecreasePowerLerp, ShotDuration, HideChargeDuration, HideSphereDuration, NovaDelay, ChargeScaleRange, SphereScaleRange, StartPointOffset, EndPointOffset, _data);

    /// The data of that type; throws naming the type when none or two are authored.
    const OrbData& GetData(OrbType type) const;
    void Check(qv::RecordReader& reader) const;
};

}  // namespace Game
