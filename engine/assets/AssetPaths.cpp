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

void SetAssetsRoot(std::filesystem::path root) { Override() = std::move(root); }

}  // namespace qv
