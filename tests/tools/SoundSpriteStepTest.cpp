/*
 * Drives the sounds and sprites bake steps over recipes written into a temporary folder, checking
 * output files, counters and error texts. Write replaces a content file, Run calls one step by
 * name with fresh counters, and Failure wraps Run to turn a BakeError into a string. The first
 * test is a sequence in which later counts depend on the files and cache left by earlier runs; the
 * second feeds in bad content and compares messages.
 */
#include "tools/bake/Baker.h"

#include <gtest/gtest.h>

#include <fstream>

namespace bake {
namespace {

/// Runs the sounds and sprites steps over a small content folder, as the build does.
class SoundSpriteStepTest : public ::testing::Test {
protected:
    // The prefix differs from the model test's, so the two fixtures never share a folder even
    // within one process.
    fs::path root = fs::temp_directory_path() / ("qv-bake-media-" + std::to_string(::getpid()));
    BakeContext context;

    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root / "content/sounds");
        fs::create_directories(root / "content/sprites");
        // Two variants of tap and a single hum make three wav files from two recipes. Variants are
        // numbered from 1, while a sound without them keeps its plain name.
        Write("sounds/tap.json", R"({"variants": 2, "layers": [{"env": {"d": 0.05}}]})");
        Write("sounds/hum.json", R"({"layers": [{"wave": "triangle", "env": {"d": 0.1}}]})");
        Write("sprites/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><circle cx="20" cy="15" r="10"/></svg>)");
        context.content = root / "content";
        context.out = root / "assets";
        context.cache = root / "cache";
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const std::string& file, const std::string& text) { std::ofstream(root / "content" / file) << text; }

    // A name that matches no step runs nothing and leaves both counters at 0, without an error.
    void Run(const std::string& step) {
        context.baked = context.skipped = 0;
        for (auto& [name, run] : BakeStep::All())
            if (name == step) run(context);
    }
    // The fallback text matches none of the expected messages, so a step that accepts bad content
    // fails the comparison instead of passing unnoticed.
    std::string Failure(const std::string& step) {
        try {
            Run(step);
        } catch (const BakeError& e) {
            return e.what();
        }
        return "(no error)";
    }
};

TEST_F(SoundSpriteStepTest, BakesVariantsAndOnlyWhatChanged) {
    Run("sounds");
    EXPECT_EQ(context.baked, 3);
    EXPECT_TRUE(fs::exists(root / "assets/sounds/tap_1.wav"));
    EXPECT_TRUE(fs::exists(root / "assets/sounds/tap_2.wav"));
    EXPECT_TRUE(fs::exists(root / "assets/sounds/hum.wav"));
    std::ifstream listing(root / "assets/sounds/sounds.json");
    std::string text((std::istreambuf_iterator<char>(listing)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"sounds/tap_2.wav\""), std::string::npos) << text;

    Run("sounds");
    EXPECT_EQ(context.baked, 0);
    // Sounds are counted by output file, not by recipe: two recipes give 3 skipped.
    EXPECT_EQ(context.skipped, 3);

    Write("sounds/hum.json", R"({"layers": [{"wave": "saw", "env": {"d": 0.1}}]})");
    Run("sounds");
    EXPECT_EQ(context.baked, 1);
    // Given variants, the sound's single file goes; so do a removed recipe's files.
    Write("sounds/hum.json", R"({"variants": 2, "layers": [{"wave": "saw", "env": {"d": 0.1}}]})");
    fs::remove(root / "content/sounds/tap.json");
    Run("sounds");
    EXPECT_FALSE(fs::exists(root / "assets/sounds/hum.wav"));
    EXPECT_TRUE(fs::exists(root / "assets/sounds/hum_2.wav"));
    EXPECT_FALSE(fs::exists(root / "assets/sounds/tap_1.wav"));

    Run("sprites");
    EXPECT_EQ(context.baked, 1);
    EXPECT_TRUE(fs::exists(root / "assets/sprites/dot.png"));
    Run("sprites");
    EXPECT_EQ(context.skipped, 1);
}

TEST_F(SoundSpriteStepTest, BadContentFailsNamingTheFileAndTheField) {
    Write("sounds/hum.json", R"({"layers": [{"wave": "triangle", "gain": "loud"}]})");
    // The path starts at the content folder rather than the temporary root, so the whole message
    // can be compared.
    EXPECT_EQ(Failure("sounds"), "content/sounds/hum.json: layers[0].gain: must be a number");

    struct Case {
        const char* svg;
        const char* slices;
        const char* message;
    };
    // The cases with slices use a valid picture, so the error has to come from slices.json. In the
    // first of them the borders 20+20 use up the full width of 40, leaving no middle column. In
    // the next, "up" stands where "top" belongs, and the message names the required field that was
    // not found.
    const Case cases[] = {
        {R"(<svg width="40"><rect width="4" height="4"/></svg>)", nullptr, "content/sprites/dot.svg: <svg> height: must be a whole number"},
        {R"(<svg width="40" height="30"><text>Hi</text></svg>)", nullptr, "content/sprites/dot.svg: <text>: the rasteriser draws no text"},
        {R"(<svg width="40" height="30"><linearGradient id="a" x2="1"/></svg>)", nullptr,
         "content/sprites/dot.svg: <linearGradient id=\"a\" x2=\"1\"/>: gradientUnits must be \"userSpaceOnUse\""},
        {R"(<svg width="40" height="30"><rect width="4" height="4"/></svg>)", R"({"dot": {"left": 20, "bottom": 1, "right": 20, "top": 1}})",
         "content/sprites/slices.json: dot: borders 20+20 x 1+1 leave no middle in 40x30"},
        {R"(<svg width="40" height="30"><rect width="4" height="4"/></svg>)", R"({"dot": {"left": 2, "bottom": 1, "right": 2, "up": 1}})",
         "content/sprites/slices.json: dot.top: must be a whole number of pixels"},
        {R"(<svg width="40" height="30"><rect width="4" height="4"/></svg>)", R"({"spot": {"left": 2, "bottom": 1, "right": 2, "top": 1}})",
         "content/sprites/slices.json: spot: no sprite of that name"},
    };
    for (const Case& c : cases) {
        Write("sprites/dot.svg", c.svg);
        // Removes the slices left by the previous case; otherwise their error could appear in a
        // case that sets none.
        fs::remove(root / "content/sprites/slices.json");
        if (c.slices) Write("sprites/slices.json", c.slices);
        std::string failure = Failure("sprites");
        // rfind with position 0 tests for a prefix, so a message may go on after the expected
        // part.
        EXPECT_EQ(failure.rfind(c.message, 0), 0u) << failure;
    }
}

}  // namespace
}  // namespace bake
