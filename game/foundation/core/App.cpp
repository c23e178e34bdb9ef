/*
 * Turns one chosen mode into the static flags behind the App getters, and refuses a second choice
 * until ResetForNewProcess clears the guard.
 */
#include "game/foundation/core/App.h"

#include <stdexcept>

namespace Game {

void App::SetMode(Mode mode) {
    if (_initialized) throw std::logic_error("App flags is already initialized!");
    _initialized = true;
    _isReleaseVersion = mode == Mode::PreProduction || mode == Mode::Production;
    _isPreProductionVersion = mode == Mode::PreProduction;
    _isDevVersion = !_isReleaseVersion;
    _isAdsAvailable = mode != Mode::DevelopmentNoAds;
    // DevelopmentNoAds keeps the console and PreProduction has it despite being a release version;
    // Production goes without.
    _isConsoleAvailable = _isDevVersion || mode == Mode::PreProduction;
}

void App::ValidateFlags() {
    if (!_initialized) SetMode(Mode::Production);
}

void App::ResetForNewProcess() {
    _initialized = _isDevVersion = _isReleaseVersion = _isPreProductionVersion = false;
    _isAdsAvailable = _isConsoleAvailable = _isEditor = false;
}

}  // namespace Game
