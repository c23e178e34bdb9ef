#include "engine/assets/AssetPaths.h"

#include <cstdlib>
#include <optional>

namespace qv {

namespace {
std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> root;
    return root;
}
}  // namespace

std::filesystem::path AssetsRoot() {
    if (Override()) return *Override();
    if (const char* env = std::getenv("QV_ASSETS"); env && *env) return env;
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
