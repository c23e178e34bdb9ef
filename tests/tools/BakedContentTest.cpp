// Checks what the build baked from content/: every sprite and every sound, against its source.
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/WavFile.h"
#include "engine/math/Math.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const fs::path kContent = fs::path(QV_SOURCE_DIR) / "content";
const fs::path kAssets = QV_ASSETS_DIR;

// Binary mode keeps PNG bytes unchanged. A file that cannot be opened gives an empty string and no
// error, so callers have to notice that themselves.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Looks at the folder itself and not at its subfolders, and throws if the folder is missing.
std::vector<fs::path> FilesIn(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    // Directory order is unspecified; sorting makes failures appear in the same order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

/// Width and height from a PNG's header chunk; {0, 0} when it is no PNG.
std::pair<int, int> PngSize(const fs::path& file) {
    std::string bytes = ReadText(file);
    // The 24 bytes are the signature (8), chunk length (4), chunk type (4), width (4) and height
    // (4). The letters PNG start at byte 1 because byte 0 is not a letter.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
    auto be32 = [&](size_t at) {
        // Without the casts a signed char of 0x80 or more would be sign-extended and overwrite the
        // higher bytes.
        return int((uint8_t(bytes[at]) << 24) | (uint8_t(bytes[at + 1]) << 16) | (uint8_t(bytes[at + 2]) << 8) | uint8_t(bytes[at + 3]));
    };
    return {be32(16), be32(20)};
}

// Reads a whole number, or gives -1 when there is none; "24px" and "24.5" do not match. The
// leading space in the pattern keeps "stroke-width" from passing as "width".
int Attribute(const std::string& svg, const std::string& name) {
    std::smatch m;
    // Keeps the text up to the end of the opening svg tag, so the width of a shape inside the
    // drawing is not picked up.
    std::string tag = svg.substr(0, svg.find('>', svg.find("<svg")));
    return std::regex_search(tag, m, std::regex("\\s" + name + "=\"([0-9]+)\"")) ? std::stoi(m[1]) : -1;
}

}  // namespace

TEST(BakedSprites, EverySvgRasterisesToAPngOfItsSize) {
    std::vector<fs::path> svgs = FilesIn(kContent / "sprites", ".svg");
    ASSERT_FALSE(svgs.empty());
    for (const fs::path& svg : svgs) {
        std::string text = ReadText(svg);
        fs::path png = kAssets / "sprites" / (svg.stem().string() + ".png");
        ASSERT_TRUE(fs::exists(png)) << png;
        // A missing attribute reads as -1 and a broken PNG as 0, so two failures cannot compare
        // equal.
        EXPECT_EQ(PngSize(png), std::make_pair(Attribute(text, "width"), Attribute(text, "height"))) << svg.filename();
    }
}

TEST(BakedSprites, ButtonsAreTouchTargetsAndSliceBordersFit) {
    auto slices = nlohmann::json::parse(ReadText(kAssets / "sprites" / "slices.json"));
    for (auto& [name, borders] : slices.items()) {
        auto [w, h] = PngSize(kAssets / "sprites" / (name + ".png"));
        // Strictly less, so at least one pixel is left between the borders to stretch.
        EXPECT_LT(int(borders["left"]) + int(borders["right"]), w) << name;
        EXPECT_LT(int(borders["bottom"]) + int(borders["top"]), h) << name;
    }
    // 130 reference units is the smallest a finger hits reliably.
    for (const fs::path& svg : FilesIn(kContent / "sprites", ".svg")) {
        std::string name = svg.stem().string();
        // rfind from position 0 is a prefix test.
        if (name.rfind("button_", 0) != 0) continue;
        auto [w, h] = PngSize(kAssets / "sprites" / (name + ".png"));
        EXPECT_GE(std::min(w, h), 130) << name;
        if (name.find("square") == std::string::npos) EXPECT_TRUE(slices.contains(name)) << name << " cannot stretch";
    }
}

TEST(BakedSounds, EveryRecipeBakesItsVariantsAtTheirLengthBelowFullScale) {
    auto listing = nlohmann::json::parse(ReadText(kAssets / "sounds" / "sounds.json"));
    std::vector<fs::path> recipes = FilesIn(kContent / "sounds", ".json");
    ASSERT_FALSE(recipes.empty());
    for (const fs::path& file : recipes) {
        qv::SoundRecipe recipe = qv::SoundRecipe::Parse(ReadText(file), file.filename().string());
        std::string name = file.stem().string();
        ASSERT_TRUE(listing.contains(name)) << name;
        ASSERT_EQ(listing[name].size(), size_t(recipe.variants)) << name;
        for (const auto& relative : listing[name]) {
            qv::WavData wav = qv::ReadWav(kAssets / relative.get<std::string>());
            EXPECT_EQ(wav.channels, 1);
            // A recipe of 0.5 s at a rate of 44100 must hold 22050 samples.
            EXPECT_EQ(wav.samples.size(), size_t(qv::RoundToLong(recipe.Length() * wav.rate))) << relative;
            int peak = 0;
            // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
            for (int16_t s : wav.samples) peak = std::max(peak, std::abs(int(s)));
            EXPECT_GT(peak, 0) << relative << " is silent";
            // 0.95 * 32767 is 31128.65, cut to 31128.
            EXPECT_LE(peak, int(0.95 * 32767)) << relative;
        }
    }
}
