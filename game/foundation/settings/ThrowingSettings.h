#pragma once
// Throwing: the hero's throw of eggs, energy and keys into the gate it stands in.
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"
#include "framework/datatypes/FloatRange.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <vector>

namespace Game {

class ThrowableView;

struct ThrowableTemplateData {
    CollectableType Type = CollectableType::Unknown;
    Zelmo::Template<ThrowableView> Template;
    QV_FIELDS(ThrowableTemplateData, Type, Template);
};

struct ThrowingSettings {
    /// Seconds.
    float SizeTweenTime = 0;
    /// Seconds.
    float HideDelay = 0;
    /// World units a second.
    float ThrowSpeed = 0;
    /// World units above the hero's feet a throw leaves from.
    float HeroHeight = 0;
    /// World units.
    float HandLength = 0;
    /// Seconds a gate takes to charge fully, whatever its capacity.
    float ChargeDuration = 0;
    /// Seconds: the longest pause between throws.
    float MaxDelay = 0;
    /// World units of sideways scatter at the target.
    Zelmo::FloatRange OffsetRange;
    Zelmo::Template<ThrowableView> SnarecapTemplate;
    std::vector<ThrowableTemplateData> Templates;
    QV_FIELDS(ThrowingSettings, SizeTweenTime, HideDelay, ThrowSpeed, HeroHeight, HandLength, ChargeDuration, MaxDelay, OffsetRange, SnarecapTemplate, Templates);

    /// The throwable of that type; throws naming the type when none or two are authored.
    const Zelmo::Template<ThrowableView>& GetTemplate(CollectableType type) const;
    /// min(MaxDelay, ChargeDuration / capacity); capacity 0 gives MaxDelay.
    float GetDelay(int capacity) const {
        if (capacity == 0) return MaxDelay;
        const float delay = ChargeDuration / static_cast<float>(capacity);
        return delay < MaxDelay ? delay : MaxDelay;
    }
    void Check(qv::RecordReader& reader) const;
};

}  // namespace Game
