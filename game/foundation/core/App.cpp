#include "game/foundation/core/App.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace Game {

namespace {
constexpr std::array<std::pair<App::Mode, std::string_view>, 4> kModeNames{{
    {App::Mode::Production, "production"},
    {App::Mode::PreProduction, "preproduction"},
    {App::Mode::Development, "development"},
    {App::Mode::DevelopmentNoAds, "development-no-ads"},
}};
}  // namespace

void App::SetMode(Mode mode) {
    if (_initialized) throw std::logic_error("App flags is already initialized!");
    _initialized = true;
    _isReleaseVersion = mode == Mode::PreProduction || mode == Mode::Production;
    _isPreProductionVersion = mode == Mode::PreProduction;
    _isDevVersion = !_isReleaseVersion;
    _isAdsAvailable = mode != Mode::DevelopmentNoAds;
    _isConsoleAvailable = _isDevVersion || mode == Mode::PreProduction;
}

void App::ValidateFlags() {
    if (!_initialized) SetMode(Mode::Production);
}

std::string_view App::ModeName(Mode mode) {
    for (const auto& [value, name] : kModeNames)
        if (value == mode) return name;
    return "unknown";
}

std::optional<App::Mode> App::ParseMode(std::string_view name) {
    for (const auto& [value, text] : kModeNames)
        if (text == name) return value;
    return std::nullopt;
}

void App::ResetForNewProcess() {
    _initialized = _isDevVersion = _isReleaseVersion = _isPreProductionVersion = false;
    _isAdsAvailable = _isConsoleAvailable = _isEditor = false;
}

}  // namespace Game
