/*
 * Checks that the installed assets folder, looked up from the program's bin folder, is reported
 * only once a settings folder exists inside it.
 */
#include "engine/assets/AssetPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

struct TempTree {
    fs::path root = fs::temp_directory_path() / ("qv-assetpaths-" + std::to_string(std::random_device{}()));
    TempTree() { fs::create_directories(root / "bin"); }
    ~TempTree() { fs::remove_all(root); }
};

}  // namespace

TEST(AssetPaths, InstalledAssetsAreFoundBesideTheProgramOnlyWhenTheyHoldSettings) {
    TempTree tree;
    EXPECT_TRUE(qv::InstalledAssetsFor(tree.root / "bin").empty());
    fs::create_directories(tree.root / "share" / "quillavex" / "assets");
    EXPECT_TRUE(qv::InstalledAssetsFor(tree.root / "bin").empty()) << "an empty folder is no install";
    fs::create_directories(tree.root / "share" / "quillavex" / "assets" / "settings");
    // Paths compare element by element, so the answer must already be in normal form, with no
    // "bin/.." left in it.
    EXPECT_EQ(qv::InstalledAssetsFor(tree.root / "bin"), (tree.root / "share" / "quillavex" / "assets").lexically_normal());
}
