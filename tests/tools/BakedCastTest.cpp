#include "tools/bake/models/NameTable.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkinPose.h"
#include "engine/assets/ModelInstance.h"
#include "engine/assets/ModelLoader.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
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

#ifndef QV_BAKES
#define QV_BAKES 0
#endif

}  // namespace

// A build that bakes must have baked: there a missing folder fails; a build that only reads another's assets skips.
#define REQUIRE_BAKED(present)                                                           \
    if (!(present)) {                                                                    \
        if (QV_BAKES) FAIL() << "this build bakes, yet nothing is baked under " << Models(); \
        GTEST_SKIP() << "nothing baked";                                                 \
    }

namespace {

// The gameplay plays six clips on every size of every creature, and fails on a missing one.
TEST(BakedCast, EveryCreatureHasThreeSizesWithTheSixClips) {
    REQUIRE_BAKED(fs::exists(Models() / "creatures"));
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
    REQUIRE_BAKED(fs::exists(Models() / "characters"));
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

// Each clip of each creature and character moves its skin in the engine: a clip whose tracks missed their
// bones (a renamed bone, a plan that lost a track) would load and play and leave the model standing still.
TEST(BakedCast, EveryClipMovesItsModelInTheEngine) {
    REQUIRE_BAKED(fs::exists(Models() / "creatures"));
    int skinned = 0;
    qv::World world;
    for (const char* kind : {"creatures", "characters"})
        for (auto& e : fs::directory_iterator(Models() / kind)) {
            SCOPED_TRACE(e.path().string());
            qv::ModelPtr model = qv::ModelLoader::LoadFile(e.path());
            ASSERT_TRUE(model->skeleton);
            ++skinned;
            qv::GameObject& object = qv::InstantiateModel(model, world.ActiveScene());
            auto* animator = object.GetComponent<qv::Animator>();
            auto* pose = object.GetComponent<qv::SkinPose>();
            ASSERT_TRUE(animator && pose);
            for (const auto& clip : model->clips) {
                float moved = 0;
                for (float t : {0.25f, 0.5f, 0.75f}) {
                    animator->Play(clip->name);
                    animator->Advance(clip->duration * t);
                    for (const qv::Mat4& m : pose->matrices)
                        for (int c = 0; c < 4; ++c)
                            for (int r = 0; r < 4; ++r) moved = std::max(moved, std::abs(m[c][r] - (c == r ? 1.0f : 0.0f)));
                }
                EXPECT_GT(moved, 0.01f) << clip->name << " leaves the model at rest";
            }
            object.Destroy();
        }
    EXPECT_GE(skinned, 117);
}

/// Rest-pose position of a model's node: its own and its ancestors' translations (baked bones do not turn at rest).
qv::Vec3 RestPosition(const qv::ModelData& model, int node) {
    qv::Vec3 p(0);
    for (; node >= 0; node = model.nodes[node].parent) p = model.nodes[node].rotation * p * model.nodes[node].scale + model.nodes[node].position;
    return p;
}

// Every hat of the shop goes on every character: the heads share one hat line, so a hat authored on that
// line neither sinks into a face nor floats off a head.
TEST(BakedCast, EveryHatFitsEveryCharactersHead) {
    REQUIRE_BAKED(fs::exists(Models() / "hats") && fs::exists(Models() / "characters"));
    float lowestTop = 1e9f;
    for (auto& e : fs::directory_iterator(Models() / "characters")) {
        SCOPED_TRACE(e.path().string());
        qv::ModelPtr model = qv::ModelLoader::LoadFile(e.path());
        int anchor = model->FindNode("HatAnchor"), body = model->FindNode("Body");
        ASSERT_GE(anchor, 0);
        ASSERT_GE(body, 0);
        qv::Vec3 line = RestPosition(*model, anchor);
        // The head above the line, and its girth at the line, where a hat's band sits.
        float top = -1e9f, left = 1e9f, right = -1e9f;
        for (auto& prim : model->meshes[model->nodes[body].mesh].primitives)
            for (auto& v : prim.mesh->positions) {
                if (std::abs(v.x - line.x) < 0.35f && std::abs(v.z - line.z) < 0.35f) top = std::max(top, v.y);
                if (std::abs(v.y - line.y) < 0.01f) left = std::min(left, v.x), right = std::max(right, v.x);
            }
        EXPECT_NEAR(top - line.y, 0.12f, 0.03f) << "the hat line lies 0.12 m below the top of the head";
        EXPECT_NEAR(right - left, 0.42f, 0.05f) << "a head narrower or wider than the others wears every hat badly";
        EXPECT_LT(std::abs(line.x), 0.01f) << "the anchor is off the head's middle";
        lowestTop = std::min(lowestTop, top - line.y);
    }
    int hats = 0;
    for (auto& e : fs::directory_iterator(Models() / "hats")) {
        SCOPED_TRACE(e.path().string());
        ++hats;
        qv::ModelPtr model = qv::ModelLoader::LoadFile(e.path());
        float bottom = 1e9f;
        for (auto& mesh : model->meshes)
            for (auto& prim : mesh.primitives) bottom = std::min(bottom, prim.mesh->boundsMin.y);
        EXPECT_GE(bottom, -0.005f) << "a hat below its line cuts into the face";
        // Touching the crown, or hovering just above it as a halo does.
        EXPECT_LE(bottom, lowestTop + 0.12f) << "the hat floats off the head";
    }
    EXPECT_GE(hats, 16) << "the shop shows two pages of eight";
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
