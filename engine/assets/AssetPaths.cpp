/*
 * Chooses the baked assets folder anew on each call, so a later override or a changed QV_ASSETS
 * takes effect at once. The installed folder alone is worked out a single time and kept.
 * AssetPath() joins onto that choice, and MissingAssetsProblem() checks the same folder for
 * content.
 */
#include "engine/assets/AssetPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <system_error>

namespace qv {

namespace {
// Stays unset until SetAssetsRoot(); a path that is set but empty still counts as an override.
std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> root;
    return root;
}

// Asked once: the executable does not move while it runs.
const std::filesystem::path& Installed() {
    static const std::filesystem::path installed = [] {
        char* base = SDL_GetBasePath();
        // With no base path the empty result lets AssetsRoot() move on to the build's folder.
        if (!base) return std::filesystem::path{};
        std::filesystem::path bin(base);
        SDL_free(base);
        return InstalledAssetsFor(bin);
    }();
    return installed;
}
}  // namespace

std::filesystem::path InstalledAssetsFor(const std::filesystem::path& binFolder) {
    std::error_code error;
    // A bin folder of /opt/game/bin gives /opt/game/share/quillavex/assets.
    auto candidate = (binFolder / ".." / "share" / "quillavex" / "assets").lexically_normal();
    // The test is for settings inside, so a bare assets folder does not count as an installation.
    if (std::filesystem::is_directory(candidate / "settings", error)) return candidate;
    return {};
}

std::filesystem::path AssetsRoot() {
    if (Override()) return *Override();
    // An empty QV_ASSETS counts as unset.
    if (const char* env = std::getenv("QV_ASSETS"); env && *env) return env;
    if (!Installed().empty()) return Installed();
    return QV_DEFAULT_ASSETS_DIR;
}

std::filesystem::path AssetPath(const std::string& relative) { return AssetsRoot() / relative; }

std::string MissingAssetsProblem() {
    // The folders the baker writes; the game reads from each of them at its start.
    static constexpr const char* kFolders[] = {"settings", "levels", "models", "sounds", "sprites"};
    const std::filesystem::path root = AssetsRoot();
    std::error_code error;
    if (!std::filesystem::is_directory(root, error))
        return "no baked assets: the folder " + root.string() + " does not exist (build the game, or set QV_ASSETS)";
    std::string missing;
    for (const char* folder : kFolders) {
        const std::filesystem::path path = root / folder;
        if (std::filesystem::is_directory(path, error) && !std::filesystem::is_empty(path, error)) continue;
        missing += missing.empty() ? "" : ", ";
        missing += folder;
    }
    if (missing.empty()) return {};
    return "no baked assets: the folder " + root.string() + " lacks " + missing + " (build the game, or set QV_ASSETS)";
}

void SetAssetsRoot(std::filesystem::path root) { Override() = std::move(root); }

}  // namespace qv
