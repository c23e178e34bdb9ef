#pragma once
// Where baked assets live. The build bakes content/ into <build>/assets; QV_ASSETS overrides it.
#include <filesystem>
#include <string>

namespace qv {

/// The folder of baked assets: $QV_ASSETS when set, else the build's own.
std::filesystem::path AssetsRoot();
/// AssetsRoot() / relative; no check that it exists.
std::filesystem::path AssetPath(const std::string& relative);
/// Why the game cannot start from AssetsRoot(), in one line naming the folder and what is missing, or empty
/// when every folder the game reads from is there and holds something.
std::string MissingAssetsProblem();
/// Overrides the folder for this process (tests, tools).
void SetAssetsRoot(std::filesystem::path root);

}  // namespace qv
