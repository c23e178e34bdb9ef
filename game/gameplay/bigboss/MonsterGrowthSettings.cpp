/*
 * Maps a companion's size and growth value to size changes and a model scale. Each size has a
 * value range on the bar and a scale range; the starts of the value ranges serve as the thresholds
 * between sizes. Check enforces the order and widths that the other methods depend on.
 */
#include "game/gameplay/bigboss/MonsterGrowthSettings.h"

namespace Game {

const ScaleSettings* MonsterGrowthSettings::GetScaleSettings(MonsterSize size) const {
    switch (size) {
    case MonsterSize::Small: return &_smallScaleSettings;
    case MonsterSize::Medium: return &_mediumScaleSettings;
    case MonsterSize::Large: return &_largeScaleSettings;
    }
    // Reached only by a value outside the three sizes; GetBarProgress then answers 0 and
    // GetMonsterScale 1.
    return nullptr;
}

float MonsterGrowthSettings::GetBarProgress(MonsterSize size) const {
    const ScaleSettings* scale = GetScaleSettings(size);
    return scale ? scale->ValueRange.Min : 0.0f;
}

// Looks one size ahead only, so a Small companion given 1.0 is offered Medium, and Large has to
// wait for another growth value.
bool MonsterGrowthSettings::IsUpgradeAvailable(MonsterSize size, float value) const {
    if (size == MonsterSize::Small) return value >= _mediumScaleSettings.ValueRange.Min;
    if (size == MonsterSize::Medium) return value >= _largeScaleSettings.ValueRange.Min;
    return false;
}

bool MonsterGrowthSettings::IsDowngradeAvailable(MonsterSize size, float value) const {
    // Strictly below, where the upgrade test takes "at or above": a value exactly on a threshold
    // belongs to the larger size, so repeating it cannot switch the companion back and forth.
    if (size == MonsterSize::Large) return value < _largeScaleSettings.ValueRange.Min;
    if (size == MonsterSize::Medium) return value < _mediumScaleSettings.ValueRange.Min;
    return false;
}

float MonsterGrowthSettings::GetMonsterScale(MonsterSize size, float value) const {
    const ScaleSettings* scale = GetScaleSettings(size);
    if (!scale) return 1;
    // The value's place in its range picks the place in the scale range: with values 0.4..0.8, a
    // value of 0.5 lies a quarter of the way along.
    return scale->ScaleRange.Evaluate(scale->ValueRange.InverseLerp(value));
}

void MonsterGrowthSettings::Check(qv::RecordReader& reader) const {
    reader.Require(GrowthLerpSpeed > 0, "GrowthLerpSpeed", "must be above 0");
    reader.Require(ObstacleDamagePercent >= 0 && ObstacleDamagePercent <= 1, "ObstacleDamagePercent", "must lie in 0..1");
    reader.Require(EffectDuration > 0, "EffectDuration", "must be above 0");
    reader.Require(EffectCooldown >= 0, "EffectCooldown", "must not be negative");
    for (const char* field : {"UpgradeColor", "DowngradeColor"}) {
        // The first letter tells the two fields apart, so a further colour in this list needs a
        // different way of choosing its text.
        const std::string& text = field[0] == 'U' ? UpgradeColor : DowngradeColor;
        reader.Require(text.size() == 7 && text[0] == '#', field, "must be an sRGB colour #rrggbb");
    }
    // A value range of no width divides by zero in the scale; the sizes must follow one another up the bar.
    const ScaleSettings* sizes[] = {&_smallScaleSettings, &_mediumScaleSettings, &_largeScaleSettings};
    // Must stay in the same order as the array above, since one index serves both and the names go
    // into the messages.
    const char* names[] = {"_smallScaleSettings", "_mediumScaleSettings", "_largeScaleSettings"};
    for (int i = 0; i < 3; ++i) {
        reader.Require(sizes[i]->ValueRange.Max > sizes[i]->ValueRange.Min, std::string(names[i]) + ".ValueRange",
                       "must have Max above Min");
        reader.Require(sizes[i]->ScaleRange.Min > 0 && sizes[i]->ScaleRange.Max > 0, std::string(names[i]) + ".ScaleRange",
                       "scales must be above 0");
        // Only the starts are compared, so neighbouring ranges may overlap or leave a gap. With
        // equal starts, a value that lifts Small to Medium would also qualify for Large.
        if (i > 0)
            reader.Require(sizes[i]->ValueRange.Min > sizes[i - 1]->ValueRange.Min, std::string(names[i]) + ".ValueRange",
                           "must begin above the smaller size's");
    }
}

}  // namespace Game
