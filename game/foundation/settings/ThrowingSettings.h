#pragma once
// How the hero throws eggs, energy and keys into the gate it runs through. Seconds are scaled time.
// Read from content/settings/ThrowingSettings.json; the thrown items are templates named there and built by
// the track's registration.
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"
#include "framework/datatypes/FloatRange.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/settings/SettingsLookup.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game {

class ThrowableView;

/// The item thrown into a gate of one collectable type.
struct ThrowableTemplateData {
    CollectableType Type = CollectableType::Egg;
    Zelmo::Template<ThrowableView> Template;
    QV_FIELDS(ThrowableTemplateData, Type, Template);
};

struct ThrowingSettings {
    /// Seconds a landed item takes to shrink away.
    float SizeTweenTime = 0.15f;
    /// Seconds from landing until the item is parked again; shorter than SizeTweenTime cuts the shrink.
    float HideDelay = 0.2f;
    /// World units a second. Too slow and a fast hero leaves the gate before its throws land.
    float ThrowSpeed = 24;
    /// Height of the hand above the hero's feet, metres.
    float HeroHeight = 1.2f;
    /// Distance in front of the hero, towards the gate, where a throw starts.
    float HandLength = 0.4f;
    /// Seconds a whole charge should take; a gate must be longer than this much running.
    float ChargeDuration = 0.5f;
    /// Longest interval between throws, seconds.
    float MaxDelay = 0.2f;
    /// Sideways start offset beside the hand, metres, drawn for each throw.
    Zelmo::FloatRange OffsetRange{-0.25f, 0.25f};
    /// The ball thrown in the alternate creatures' mode, whatever the gate takes.
    Zelmo::Template<ThrowableView> SnarecapTemplate;
    /// One entry per collectable type a gate can take (Egg, Energy, Key).
    std::vector<ThrowableTemplateData> Templates;
    QV_FIELDS(ThrowingSettings, SizeTweenTime, HideDelay, ThrowSpeed, HeroHeight, HandLength, ChargeDuration, MaxDelay,
              OffsetRange, SnarecapTemplate, Templates);

    /// Throws std::out_of_range naming the type when no template, or one without a builder, is given for it.
    const Zelmo::Template<ThrowableView>& GetTemplate(CollectableType type) const {
        const auto& entry = detail::FindByKey(Templates, type, &KeyOf, "ThrowingSettings");
        if (!entry.Template)
            throw std::out_of_range("ThrowingSettings: the throwable template for " + std::string(qv::EnumName(type)) +
                                    " has no builder");
        return entry.Template;
    }
    /// Seconds between throws into a gate of `capacity`: a full charge takes ChargeDuration, at most MaxDelay apart.
    float GetDelay(int capacity) const {
        return capacity <= 0 ? MaxDelay : std::min(MaxDelay, ChargeDuration / static_cast<float>(capacity));
    }

    void Check(qv::RecordReader& reader) const {
        for (auto [value, name] : {std::pair{SizeTweenTime, "SizeTweenTime"}, {ThrowSpeed, "ThrowSpeed"},
                                   {ChargeDuration, "ChargeDuration"}, {MaxDelay, "MaxDelay"}})
            reader.Require(value > 0, name, "must be above 0");
        reader.Require(HideDelay >= 0, "HideDelay", "may not be negative");
        reader.Require(OffsetRange.Min <= OffsetRange.Max, "OffsetRange", "Min may not exceed Max");
        detail::RequireUniqueKeys(reader, Templates, "Templates", "Type", &KeyOf);
    }

private:
    static CollectableType KeyOf(const ThrowableTemplateData& data) { return data.Type; }
};

}  // namespace Game
