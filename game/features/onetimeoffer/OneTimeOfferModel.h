#pragma once
// How many one-time offers have been made (which picks the next hat) and when the last one was, in the
// preferences store: "OneTimeOffer_iteration" (an integer) and "OneTimeOffer_cooldown" (whole seconds since
// 1970 UTC, kept as a float, so it reads back to about 128 seconds at present-day values).
//
//     model.LoadState();                         // once the hats are loaded
//     if (now - model.CooldownTimeStamp >= settings.CooldownSeconds) { ...; model.IncreaseIteration(); }
//
// Lifetime: one instance for the run of the game.
#include "engine/core/GameEnvironment.h"
#include "engine/preferences/PreferencesStore.h"
#include "game/foundation/settings/OneTimeOfferSettings.h"

#include <cstdint>
#include <string_view>

namespace Game {

class OneTimeOfferModel {
public:
    static constexpr std::string_view IterationKey = "OneTimeOffer_iteration";
    static constexpr std::string_view CooldownKey = "OneTimeOffer_cooldown";

    OneTimeOfferModel(OneTimeOfferSettings& settings, qv::PreferencesStore& store, qv::GameEnvironment& environment)
        : _settings(settings), _store(store), _environment(environment) {}

    int32_t Iteration = 0;
    int64_t CooldownTimeStamp = 0;

    /// Whole seconds since 1970 UTC now.
    int64_t NowSeconds() const;
    void LoadState();
    /// Saved and committed at once.
    void IncreaseIteration();
    /// Saved with the store's next commit.
    void UpdateCooldownTimestamp();

private:
    OneTimeOfferSettings& _settings;
    qv::PreferencesStore& _store;
    qv::GameEnvironment& _environment;
};

}  // namespace Game
