#pragma once
// The gems of each day: the day's factor from the settings times the next power upgrade's price, rounded by
// the settings' rule, so the gifts grow with the player.
#include "framework/formatters/NumberFormatter.h"
#include "game/features/dailygifts/DailyGiftsModel.h"
#include "game/foundation/services/UpgradesService.h"

#include <cstdint>

namespace Game {

class DailyGiftsEconomyProvider {
public:
    /// The index of the last day's entry in the rewards, which the large gift's gem prize shows.
    static constexpr int LastDayIndex = 6;

    DailyGiftsEconomyProvider(DailyGiftsModel& model, DailyGiftsSettings& settings, UpgradesService& upgrades)
        : _model(model), _settings(settings), _upgrades(upgrades) {}

    /// Today's gems (the entry of day DaysChain, clamped to the rewards).
    int64_t GetDailyRewards() const;
    /// The gem prize of the last day, when no hat or monster is left.
    int64_t GetLastDayRewards() const;
    /// Today's gems times ClaimMultiplier.
    int64_t GetDailyRewardsMultiplied() const;
    Zelmo::LongFormatter RewardsFormatter() const;

private:
    /// Unrounded gems of the entry at `index`, clamped into the rewards; 0 with no rewards authored.
    int64_t DayAmount(int index) const;
    int64_t Round(int64_t amount) const;

    DailyGiftsModel& _model;
    DailyGiftsSettings& _settings;
    UpgradesService& _upgrades;
};

}  // namespace Game
