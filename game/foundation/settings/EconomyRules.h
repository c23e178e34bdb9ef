#pragma once
// Rules of the economy that span two fields or two settings files, checked as the settings are read.
//
//     RequirePriceRules(reader, RoundRule, PriceFormatter, RoundingRule(), Formatter());
//     CheckEconomyAcrossFiles(settings);   // after every settings file is read
//
// Each failure is a qv::RecordError naming the file, the field and the rule.
#include "engine/serialization/Record.h"
#include "game/foundation/settings/UpgradesSettings.h"

#include <string_view>
#include <vector>

namespace Game {

class SettingsContainer;

/// The smallest step a formatter rule shows: its divider over the decimals its format keeps ("{0:0.#}K"
/// with divider 1000 shows steps of 100). 0 for a format with no number.
double ShownStep(const FormatRuleData& rule);

/// Amounts must be rounded no finer than they are shown: a price that reads "12.3K" must cost 12300, or the
/// player cannot tell two prices apart and a balance that reads the same may not pay.
void RequireRoundingShownByFormatter(qv::RecordReader& reader, std::string_view roundField,
                                     const std::vector<RoundingRuleData>& round, std::string_view formatField,
                                     const std::vector<FormatRuleData>& format);

/// A settings file's "RoundRule" and "PriceFormatter": each runs from the largest MinValue down, each builds,
/// and the rounding is no finer than the formatter shows.
void RequirePriceRules(qv::RecordReader& reader, const std::vector<RoundingRuleData>& round,
                       const std::vector<FormatRuleData>& format, const Zelmo::LongRoundingRule& rounding,
                       const Zelmo::LongFormatter& formatter);

/// The rules that need two files: one multiplier a wall; the cheapest hat and the first daily gift cost or pay
/// at least 1 gem once rounded.
void CheckEconomyAcrossFiles(const SettingsContainer& settings);

}  // namespace Game
