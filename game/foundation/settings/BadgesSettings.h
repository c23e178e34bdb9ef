#pragma once
// The badges earned for gym levels: when the unlock popup says so, how the earned badges sway in their grid,
// and the badge templates in earning order. Read from content/settings/BadgesSettings.json.
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Game {

class BadgeView;

struct BadgesSettings {
    /// Seconds from the unlock presentation's start to the badge counting as shown.
    float ShowDelay = 0.75f;
    /// Columns of the badges grid; the sway is phased by column.
    int32_t ColCount = 3;
    /// Radians a second and degrees of the sway, and seconds of phase between two columns.
    float ShakeSpeed = 2;
    float ShakeAmplitude = 4;
    float ShakeColDelay = 0.15f;
    /// One template a badge, in the order they are earned.
    std::vector<Zelmo::Template<BadgeView>> BadgeTemplates;
    QV_FIELDS(BadgesSettings, ShowDelay, ColCount, ShakeSpeed, ShakeAmplitude, ShakeColDelay, BadgeTemplates);

    int TotalBadges() const { return static_cast<int>(BadgeTemplates.size()); }
    /// The template at `index` clamped into the list; throws std::out_of_range when no badge is authored.
    const Zelmo::Template<BadgeView>& GetBadgeTemplate(int index) const {
        if (BadgeTemplates.empty()) throw std::out_of_range("BadgesSettings: no badge template is authored");
        return BadgeTemplates[static_cast<size_t>(std::clamp(index, 0, TotalBadges() - 1))];
    }

    void Check(qv::RecordReader& reader) const {
        reader.Require(ColCount >= 1, "ColCount", "must be at least 1");
        reader.Require(ShowDelay >= 0, "ShowDelay", "must not be negative");
    }
};

}  // namespace Game
