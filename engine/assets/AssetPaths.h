#pragma once
// Where baked assets live. The build bakes content/ into <build>/assets; an installed game finds them in
// <prefix>/share/quillavex/assets beside its bin/ folder; QV_ASSETS overrides both.
#include <filesystem>
#include <string>

namespace qv {

/// The folder of baked assets, first found of: the process override, $QV_ASSETS, the installed folder
/// beside the executable (<bin>/../share/quillavex/assets), the build's own.
std::filesystem::path AssetsRoot();
/// AssetsRoot() / relative; no check that it exists.
std::filesystem::path AssetPath(const std::string& relative);
/// Why the game cannot start from AssetsRoot(), in one line naming the folder and what is missing, or empty
/// when every folder the game reads from is there and holds something.
std::string MissingAssetsProblem();
/// Overrides the folder for this process (tests, tools).
void SetAssetsRoot(std::filesystem::path root);
/// The installed assets folder for an executable in `binFolder`, or empty when there is none.
std::filesystem::path InstalledAssetsFor(const std::filesystem::path& binFolder);

}  // namespace qv
