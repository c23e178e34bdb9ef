#include "engine/assets/AssetPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <system_error>

namespace qv {

namespace {
std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> root;
    return root;
}

// Asked once: the executable does not move while it runs.
const std::filesystem::path& Installed() {
    static const std::filesystem::path installed = [] {
        char* base = SDL_GetBasePath();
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
    auto candidate = (binFolder / ".." / "share" / "quillavex" / "assets").lexically_normal();
    if (std::filesystem::is_directory(candidate / "settings", error)) return candidate;
    return {};
}

std::filesystem::path AssetsRoot() {
    if (Override()) return *Override();
    if (const char* env = std::getenv("QV_ASSETS"); env && *env) return env;
    if (!Installed().empty()) return Installed();
    return QV_DEFAULT_ASSETS_DIR;
}

std::filesystem::path AssetPath(const std::string& relative) { return AssetsRoot() / relative; }

void SetAssetsRoot(std::filesystem::path root) { Override() = std::move(root); }

}  // namespace qv
