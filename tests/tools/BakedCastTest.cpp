#include "tools/bake/models/NameTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// The JSON chunk of a baked .glb.
Json ReadGltf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 20) return Json();
    uint32_t length;
    std::memcpy(&length, bytes.data() + 12, 4);
    return Json::parse(bytes.begin() + 20, bytes.begin() + 20 + length);
}

std::set<std::string> Names(const Json& list) {
    std::set<std::string> out;
    for (auto& item : list) out.insert(item.value("name", ""));
    return out;
}

fs::path Models() { return fs::path(QV_ASSETS_DIR) / "models"; }

// The gameplay plays six clips on every size of every creature, and fails on a missing one.
TEST(BakedCast, EveryCreatureHasThreeSizesWithTheSixClips) {
    if (!fs::exists(Models() / "creatures")) GTEST_SKIP() << "nothing baked";
    const std::set<std::string> clips = {"Idle", "Running", "Attack", "BattleCry", "Damage", "Dying"};
    for (auto& type : bake::models::CreatureTypeNames())
        for (const char* size : {"Small", "Medium", "Large"}) {
            fs::path file = Models() / "creatures" / (type + "_" + size + ".glb");
            ASSERT_TRUE(fs::exists(file)) << file;
            Json gltf = ReadGltf(file);
            std::set<std::string> names = Names(gltf["animations"]);
            for (auto& clip : clips) EXPECT_TRUE(names.count(clip)) << file << " has no " << clip;
            std::set<std::string> nodes = Names(gltf["nodes"]);
            EXPECT_TRUE(nodes.count("HeadPoint") && nodes.count("ShotPoint")) << file;
            for (auto& a : gltf["animations"])
                if (a["name"] == "Attack" || a["name"] == "Dying" || a["name"] == "Damage")
                    EXPECT_FALSE(a["extras"]["loop"].get<bool>()) << file << " " << a["name"] << ": an awaited clip loops";
        }
}

// The characters feature switches hair meshes by style, hangs hats on "HatAnchor" and plays footsteps.
TEST(BakedCast, EveryCharacterHasItsHairStylesHatAnchorAndFootsteps) {
    if (!fs::exists(Models() / "characters")) GTEST_SKIP() << "nothing baked";
    int characters = 0;
    for (auto& e : fs::directory_iterator(Models() / "characters")) {
        ++characters;
        Json gltf = ReadGltf(e.path());
        std::set<std::string> nodes = Names(gltf["nodes"]);
        for (const char* hair : {"Hair_Cropped", "Hair_Full", "Hair_Headphones", "Hair_Hidden", "Hair_Sleek", "HatAnchor"})
            EXPECT_TRUE(nodes.count(hair)) << e.path() << " has no " << hair;
        bool footsteps = false;
        for (auto& a : gltf["animations"])
            if (a["name"] == "Running")
                for (auto& ev : a["extras"]["events"]) footsteps = footsteps || ev["name"] == "Footstep";
        EXPECT_TRUE(footsteps) << e.path();
        std::set<std::string> clips = Names(gltf["animations"]);
        for (const char* clip : {"Idle", "Running", "Attack", "WallSmash", "Winning", "Dying"})
            EXPECT_TRUE(clips.count(clip)) << e.path() << " has no " << clip;
    }
    EXPECT_GE(characters, 6);
}

TEST(BakedCast, NameTableRejectsAMissingLanguageOrType) {
    std::string all;
    for (auto& type : bake::models::CreatureTypeNames())
        all += (all.empty() ? "" : ",") + ("\"" + type + "\": {\"EN\": \"a\", \"JP\": \"b\", \"KO\": \"c\"}");
    EXPECT_NO_THROW(bake::models::CheckNameTableText("{" + all + "}", "names.json"));
    struct Case {
        std::string text, message;
    };
    for (const Case& c : std::vector<Case>{
             {"{" + all + R"(, "Unicorn": {"EN": "a", "JP": "b", "KO": "c"}})", "names.json: Unicorn: is not a creature type"},
             {R"({"Bat": {"EN": "a", "JP": "b", "KO": "c"}})", "names.json: Bird: the creature has no names"},
             {R"({"Bat": {"EN": "a", "JP": ""}})", "names.json: Bat.JP: every creature needs a name in each language"},
         }) {
        try {
            bake::models::CheckNameTableText(c.text, "names.json");
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
