#pragma once
// How the hero throws eggs, energy and keys into the gate it runs through. Seconds are scaled time.
// The numbers are read from content/settings/ThrowingSettings.json; the templates of the thrown items
// are builders that the app fills in code.
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"
#include "framework/datatypes/FloatRange.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace Game {

class ThrowableView;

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
    QV_FIELDS(ThrowingSettings, SizeTweenTime, HideDelay, ThrowSpeed, HeroHeight, HandLength, ChargeDuration, MaxDelay,
              OffsetRange);

    /// Builders of the thrown items by type (Egg, Energy, Key), and of the ball of the alternate creatures.
    std::map<CollectableType, Zelmo::Template<ThrowableView>> Templates;
    Zelmo::Template<ThrowableView> SnarecapTemplate;

    /// Throws std::out_of_range naming the type when no template is given for it.
    const Zelmo::Template<ThrowableView>& GetTemplate(CollectableType type) const {
        auto it = Templates.find(type);
        if (it == Templates.end() || !it->second.Build)
            throw std::out_of_range("ThrowingSettings: no throwable template for " + std::string(qv::EnumName(type)));
        return it->second;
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
    }
};

}  // namespace Game
