#pragma once
// What the game reads from outside: the wall clock and its zone, the language, the random seed, the save
// folder and the build mode. The app fills one from its options and passes it in; nothing in the game asks
// the operating system for these, so the same seed, clock and touches give the same game.
//
//     qv::GameEnvironment env;
//     env.saveFolder = "/tmp/save";
//     env.clock = qv::WallClock::Manual(*qv::WallClock::ParseIso("2027-01-31T18:00"));
//     env.language = qv::Language::JP;
//
// Lifetime: owned by the app for the whole run; the game holds a reference.
#include "engine/core/ServiceOverrides.h"
#include "engine/core/WallClock.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace qv {

enum class Language { EN, JP, KO };
/// "EN", "JP", "KO".
std::span<const std::string_view> EnumNames(Language);

/// Production is what players get; preproduction adds test services; development adds the debug panel;
/// development-no-ads is development with every advert skipped.
enum class BuildMode { Production, Preproduction, Development, DevelopmentNoAds };
/// "production", "preproduction", "development", "development-no-ads".
std::span<const std::string_view> EnumNames(BuildMode);

struct GameEnvironment {
    WallClock clock = WallClock::System();
    Language language = Language::EN;
    uint64_t seed = 0;
    std::filesystem::path saveFolder;
    BuildMode mode = BuildMode::Production;
    /// Authoring tools are open.
    bool editor = false;
    /// Switches that outside-service providers register, set by the playtest `service` command.
    ServiceOverrides services;
};

}  // namespace qv
