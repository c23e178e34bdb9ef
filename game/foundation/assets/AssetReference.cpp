#include "game/foundation/assets/AssetReference.h"

namespace Game {

namespace {
/// Where the file name starts, and where its extension starts (npos when it has none).
std::pair<size_t, size_t> NameAndExtension(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    const size_t name = slash == std::string_view::npos ? 0 : slash + 1;
    const size_t dot = path.find_last_of('.');
    return {name, dot == std::string_view::npos || dot < name ? std::string_view::npos : dot};
}
}  // namespace

std::string AssetReference::AssetName() const {
    auto [name, extension] = NameAndExtension(m_AssetPath);
    return m_AssetPath.substr(name, extension == std::string::npos ? std::string::npos : extension - name);
}

std::optional<std::string> AssetReference::GetAssetPath() const {
    if (m_AssetPath.empty()) return std::nullopt;
    std::string path = m_AssetPath;
    for (size_t at = path.find(ResourcesPath); at != std::string::npos; at = path.find(ResourcesPath, at))
        path.erase(at, ResourcesPath.size());
    // The extension is a suffix: cutting its text wherever it occurs would break "Icons.png/Star.png".
    if (auto [name, extension] = NameAndExtension(path); extension != std::string::npos) path.erase(extension);
    return path;
}

}  // namespace Game
