/*
 * Bakes two small hat recipes in a temporary folder and checks which outputs are written, reused,
 * replaced or deleted. SetUp writes the recipes and points the shared BakeContext at the folder;
 * Run clears the counters and calls the step registered as models, so the counts describe the
 * latest run alone. Outputs and cache stay in place between the runs of one test, so each check
 * builds on the state the previous one left.
 */
#include "tools/bake/Baker.h"

#include <gtest/gtest.h>

#include <fstream>

namespace bake {
namespace {

/// Runs the models step over a small content folder, as the build does.
class ModelStepTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("qv-bake-" + std::to_string(::getpid()));
    BakeContext context;

    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root / "content/models/hats");
        fs::create_directories(root / "content/models/parts");
        Hat("Cap", 0.2);
        Hat("Crown", 0.15);
        // The first run is expected to count 2 baked, so this file under parts must not count as a
        // model.
        std::ofstream(root / "content/models/parts/none.json") << "{}";
        context.content = root / "content";
        context.out = root / "assets";
        context.cache = root / "cache";
        context.jobs = 2;
    }
    void TearDown() override { fs::remove_all(root); }

    // Writes or overwrites a recipe. The temporary stream closes at the end of the statement, so
    // the whole text is written before a later Run reads it.
    void Hat(const std::string& name, double radius) {
        std::ofstream(root / "content/models/hats" / (name + ".json"))
            << R"({ "model": { "groups": [ { "color": "#ff0000", "shapes": [ { "sphere": )" << radius << " } ] } ] } }";
    }

    void Run() {
        context.baked = context.skipped = 0;
        for (auto& [name, run] : BakeStep::All())
            if (name == "models") run(context);
    }
};

TEST_F(ModelStepTest, BakesOnlyWhatChanged) {
    Run();
    EXPECT_EQ(context.baked, 2);
    EXPECT_TRUE(fs::exists(root / "assets/models/hats/Cap.glb"));
    Run();
    EXPECT_EQ(context.baked, 0);
    EXPECT_EQ(context.skipped, 2);
    Hat("Crown", 0.18);
    Run();
    EXPECT_EQ(context.baked, 1);
    // A lost output is baked again even though its recipe is unchanged: the model, or its picture.
    fs::remove(root / "assets/models/hats/Cap.glb");
    Run();
    EXPECT_EQ(context.baked, 1);
    fs::remove(root / "assets/sprites/portraits/hats/Cap.png");
    Run();
    EXPECT_EQ(context.baked, 1);
    EXPECT_TRUE(fs::exists(root / "assets/sprites/portraits/hats/Cap.png"));

    // A removed recipe takes its model and picture with it.
    fs::remove(root / "content/models/hats/Crown.json");
    Run();
    EXPECT_FALSE(fs::exists(root / "assets/models/hats/Crown.glb"));
    EXPECT_FALSE(fs::exists(root / "assets/sprites/portraits/hats/Crown.png"));

    std::ifstream glb(root / "assets/models/hats/Cap.glb", std::ios::binary);
    // Zeroed so that a failed open or a short read gives a mismatch instead of comparing unset
    // bytes.
    char magic[4] = {};
    glb.read(magic, 4);
    EXPECT_EQ(std::string(magic, 4), "glTF");
}

TEST_F(ModelStepTest, ABadRecipeFailsTheStepAndKeepsTheOthers) {
    // This good run has to come first: it makes the Crown.glb that must survive the failed run
    // below.
    Run();
    std::ofstream(root / "content/models/hats/Cap.json") << R"({ "model": { "groups": [ { "color": "#ff0000" } ] } })";
    try {
        Run();
        ADD_FAILURE() << "a group with no shapes baked";
    } catch (const BakeError& e) {
        EXPECT_NE(std::string(e.what()).find("Cap.json: model.groups[0].shapes: is required"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::exists(root / "assets/models/hats/Crown.glb"));
}

}  // namespace
}  // namespace bake
