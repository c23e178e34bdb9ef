/*
 * Keeps the offer's iteration and last-offer time in memory and mirrors them to the preferences
 * store. LoadState must run before the fields are used, as until then both are zero.
 */
#include "game/features/onetimeoffer/OneTimeOfferModel.h"

#include "framework/extensions/DateTimeExtensions.h"
#include "game/foundation/core/App.h"
#include "game/foundation/utilities/DateTimeUtil.h"

#include <cmath>

namespace Game {

int64_t OneTimeOfferModel::NowSeconds() const {
    return Zelmo::DateTimeExtensions::TotalSeconds(DateTimeUtil::Now(_environment.clock));
}

void OneTimeOfferModel::LoadState() {
    // The default makes the first offer due at once.
    const int64_t due = NowSeconds() - _settings.CooldownSeconds;
    // In the editor stored values are ignored, so each load starts from the first index with an
    // offer due: at time 1000 with a cooldown of 300 the stamp is 700, and the elapsed 300 is
    // enough.
    if (App::IsEditor()) {
        Iteration = _settings.FirstIterationIndex;
        CooldownTimeStamp = due;
        return;
    }
    Iteration = _store.GetInt(IterationKey, _settings.FirstIterationIndex);
    const float stored = _store.GetFloat(CooldownKey, static_cast<float>(due));
    CooldownTimeStamp = static_cast<int64_t>(std::trunc(static_cast<double>(stored)));
}

void OneTimeOfferModel::IncreaseIteration() {
    ++Iteration;
    _store.SetInt(IterationKey, Iteration);
    _store.Save();
}

void OneTimeOfferModel::UpdateCooldownTimestamp() {
    // The field keeps the exact second for this run; the rounding to float affects just the stored
    // copy.
    CooldownTimeStamp = NowSeconds();
    _store.SetFloat(CooldownKey, static_cast<float>(CooldownTimeStamp));
}

}  // namespace Game
