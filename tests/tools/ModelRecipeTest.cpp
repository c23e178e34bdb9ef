/*
 * Takes model recipes from JSON text to meshes, portraits and GLB bytes, and checks the rules each
 * stage keeps. A test writes its plans and parts to a temporary folder, builds a ModelLibrary on
 * it, turns recipe text into ModelRecipe values with LoadText, and where needed passes one to
 * MeshModel and on to RenderPortrait or WriteGlb. Plan files have to be on disk before the library
 * is built, because its constructor already rejects a bad one. Rejections arrive as BakeError and
 * are matched on part of their message, so rewording an error can break a test here.
 */
#include "tools/bake/Baker.h"
#include "tools/bake/models/GlbWriter.h"
#include "tools/bake/models/ModelMesher.h"
#include "tools/bake/models/ModelRecipe.h"
#include "tools/bake/models/Portrait.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace bake::models {
namespace {

/// A models folder with one small plan and one part, fresh for each test.
class ModelRecipeTest : public ::testing::Test {
protected:
    // Process id and test name together give each test its own folder, even when several test
    // processes run side by side.
    fs::path dir = fs::temp_directory_path() / ("qv-recipes-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "plans");
        fs::create_directories(dir / "parts");
        // One mirrored leg, and a body whose track is derived from it. Each rotate key is a time
        // followed by three angles, so the leg swings from -30 to 30 and back within the
        // half-second loop. The mirroring test works its expected values out from these numbers.
        Write("plans/blob.json", R"({
          "bones": [ { "name": "Root" }, { "name": "Body", "parent": "Root", "at": [0, 0.3, 0] },
                     { "name": "Leg.L", "parent": "Body", "at": [0.1, 0.15, 0], "mirror": true } ],
          "clips": { "Running": { "duration": 0.5, "loop": true, "events": [ { "name": "Footstep", "time": 0.25 } ],
                     "bones": { "Leg.L": { "rotate": [[0, -30, 0, 0], [0.25, 30, 0, 0], [0.5, -30, 0, 0]], "mirror": 0.5 },
                                "Body": { "follow": "Leg.L", "delay": 0.1, "gain": 0.5 } } } } })");
        // A shared part that recipes can name; the meshing test places it as its white spot.
        Write("parts/bits.json", R"({ "nub": [ { "sphere": 0.05 } ] })");
    }
    void TearDown() override { fs::remove_all(dir); }

    // The subfolder must exist already, since an ofstream neither creates it nor reports the
    // failure.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
    }

    // Wraps a model as the Small size; Medium and Large are derived from it by scale. Errors
    // inside the argument are therefore reported under sizes.Small.
    static std::string Creature(const std::string& small) {
        return R"({ "plan": "blob", "colors": { "fur": "#ff8800" }, "sizes": { "Small": )" + small +
               R"(, "Medium": { "like": "Small", "scale": 1.2 }, "Large": { "like": "Small", "scale": 1.5 } } })";
    }
    // The extra text goes straight behind the second shape, so it has to begin with a comma. It
    // then becomes shapes[2], the index the error cases expect; the mirrored twin of the capsule
    // does not shift that number.
    static std::string Body(const std::string& extraShape = "") {
        return R"({ "groups": [ { "name": "body", "color": "fur", "shapes": [
                   { "sphere": 0.2, "at": [0, 0.3, 0], "bone": "Body" },
                   { "capsule": [[0.1, 0.2, 0], [0.1, 0.0, 0]], "radius": 0.05, "bone": "Leg.L", "mirror": true })" +
               extraShape + R"( ] } ] })";
    }
};

TEST_F(ModelRecipeTest, RejectsABadRecipeNamingTheFileFieldAndRule) {
    struct Case {
        std::string recipe, message;
    };
    // Each recipe breaks one rule, and its message is the part of the error that must appear: the
    // path to the field, the rule, or both.
    const std::vector<Case> cases = {
        {Creature(R"({ "groups": [ { "color": "fur", "shapes": [ { "sphere": 0.2, "colour": "#fff" } ] } ] })"),
         "creatures/Bad.json: sizes.Small.groups[0].shapes[0].colour: unknown key"},
        {Creature(Body(R"(, { "capsule": [[0, 0, 0], [0, 1, 0]], "radius": [-0.1, 0.2] })")),
         "sizes.Small.groups[0].shapes[2].radius: radii may not be negative"},
        {Creature(Body(R"(, { "sphere": 0.1, "bone": "Tail" })")), "'Tail' is not a bone of the plan"},
        {Creature(Body(R"(, { "part": "nose" })")), "shapes[2].part: no part is named 'nose'"},
        {Creature(R"({ "groups": [ { "color": "#ff88zz", "shapes": [ { "sphere": 0.2 } ] } ] })"),
         "groups[0].color: '#ff88zz' is not a colour"},
        {Creature(R"({ "groups": [ { "color": "fur", "shapes": [ { "sphere": 0.2, "cut": true } ] } ] })"),
         "a group needs at least one shape that is not a cut"},
        {Creature(R"({ "groups": [ { "color": "fur", "shapes": [ { "sphere": 0.2, "box": [1, 1, 1] } ] } ] })"),
         "a shape is exactly one of"},
        {R"({ "plan": "blob", "colors": { "fur": "#ff8800" }, "sizes": { "Small": )" + Body() + R"( } })",
         "sizes.Medium: is required"},
        {R"({ "plan": "walker", "model": )" + Body() + "}", "plan: no body plan is named 'walker'"},
        {R"({ "model": { "groups": [ { "color": "#ffffff", "shapes": [ { "sphere": 0.2, "bone": "Body" } ] } ] } })",
         "a model with no plan has no bone 'Body'"},
        {"{ \"model\": ", "creatures/Bad.json: not valid JSON"},
    };
    // One library serves all the cases, so a rejected recipe must not spoil the loading of the
    // next one.
    ModelLibrary library(dir);
    for (auto& c : cases) {
        try {
            library.LoadText(c.recipe, "content/models/creatures/Bad.json");
            ADD_FAILURE() << "accepted: " << c.recipe;
        } catch (const BakeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(ModelRecipeTest, RejectsABadPlan) {
    // The second key lies at 0.2 s, before the first at 0.5 s, so the error has to point at
    // rotate[1].
    Write("plans/broken.json", R"({ "bones": [ { "name": "Root" } ],
        "clips": { "Idle": { "duration": 1, "bones": { "Root": { "rotate": [[0.5, 0, 0, 0], [0.2, 0, 0, 0]] } } } } })");
    try {
        // The throw is expected from the constructor; no recipe is loaded here.
        ModelLibrary library(dir);
        ADD_FAILURE() << "accepted a plan whose key times fall";
    } catch (const BakeError& e) {
        EXPECT_NE(std::string(e.what()).find("broken.json: clips.Idle.bones.Root.rotate[1]: key times must rise"), std::string::npos)
            << e.what();
    }
}

TEST_F(ModelRecipeTest, MirrorsShapesBonesAndTracks) {
    ModelLibrary library(dir);
    // The path is just a label: the recipe comes from the string and no such file is written. The
    // label supplies the folder and base name of the results, which come back in the order Small,
    // Medium, Large.
    auto sizes = library.LoadText(Creature(Body()), "content/models/creatures/Blob.json");
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes[0].name, "creatures/Blob_Small");
    EXPECT_EQ(sizes[2].name, "creatures/Blob_Large");
    // The triangle budget grows with the size, even though the larger sizes are scaled copies of
    // the same shapes.
    EXPECT_EQ(sizes[0].triangleBudget, 3400);
    EXPECT_EQ(sizes[2].triangleBudget, 5600);

    const ModelRecipe& small = sizes[0];
    int right = small.FindBone("Leg.R");
    ASSERT_GE(right, 0);
    EXPECT_FLOAT_EQ(small.bones[right].at.x, -0.1f);
    // The twin hangs from the same parent as the original, because Body has no mirrored side of
    // its own.
    EXPECT_EQ(small.bones[small.bones[right].parent].name, "Body");
    const auto& shapes = small.groups[0].shapes;
    // Two shapes were written; the twin of the mirrored capsule is added after them.
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[2].bone, "Leg.R");
    EXPECT_FLOAT_EQ(shapes[2].at.x, -0.1f);

    // The twin's track is reflected and half a stride late; the follower lags its leader.
    const ClipRecipe& run = small.clips.at(0);
    const BoneKeys& leftKeys = run.bones.at("Leg.L");
    const BoneKeys& rightKeys = run.bones.at("Leg.R");
    // front() and back() on an empty track would be undefined, so this check has to stop the test.
    ASSERT_FALSE(rightKeys.rotate.times.empty());
    // Half of the 0.5 s clip is 0.25 s. The right leg at 0 s therefore shows the left leg's key at
    // 0.25 s, which is 30. Reflection across the x axis leaves a turn about x unchanged, so the
    // sign stays.
    EXPECT_FLOAT_EQ(rightKeys.rotate.values.front().x, 30.0f);
    EXPECT_FLOAT_EQ(leftKeys.rotate.values.front().x, -30.0f);
    // The shifted track still ends with a key at the clip's end, so the loop covers its whole
    // length.
    EXPECT_EQ(rightKeys.rotate.times.back(), 0.5f);
    const KeyTrack& body = run.bones.at("Body").rotate;
    ASSERT_FALSE(body.times.empty());
    // At 0 s the body repeats the leg at -0.1 s, wrapped to 0.4 s: 30 - 60 * 0.15 / 0.25 = -6, times the gain.
    EXPECT_NEAR(body.values.front().x, -3.0f, 1e-4f);

    // Sizes scale everything, bones included.
    EXPECT_FLOAT_EQ(sizes[2].bones[small.FindBone("Body")].at.y, 0.45f);
    // 0.2 times the Large scale of 1.5.
    EXPECT_FLOAT_EQ(sizes[2].groups[0].shapes[0].size.x, 0.3f);
}

TEST_F(ModelRecipeTest, MeshesClosedOutwardSkinnedTrianglesWithinBudget) {
    ModelLibrary library(dir);
    auto sizes = library.LoadText(Creature(R"({ "groups": [
        { "name": "body", "color": "fur", "shapes": [
            { "sphere": 0.2, "at": [0, 0.3, 0], "bone": "Body" },
            { "capsule": [[0.1, 0.2, 0], [0.1, 0.0, 0]], "radius": 0.05, "bone": "Leg.L", "mirror": true } ] },
        { "name": "spot", "color": "#ffffff", "shapes": [ { "part": "nub", "at": [0, 0.45, 0.12], "bone": "Body" } ] } ],
        "eyes": [ { "at": [0.07, 0.35, 0.17], "radius": 0.04, "bone": "Body", "mirror": true } ] })"),
                                  "content/models/creatures/Blob.json");
    BakedModel model = MeshModel(sizes[0]);
    ASSERT_EQ(model.meshes.size(), 1u);
    const BakedMesh& mesh = model.meshes[0];
    // The ceiling is the Small creature's budget, as checked in the mirroring test.
    EXPECT_LE(model.DrawnTriangles(), 3400u);
    EXPECT_GT(model.DrawnTriangles(), 2000u) << "the budget should be used, not wasted";

    // Counter-clockwise outside: the signed volume of the whole mesh is positive.
    double volume = 0;
    // Each triangle forms a tetrahedron with the origin, and the signed volumes add up to the
    // volume enclosed by a closed surface. Triangles wound the wrong way would subtract from it.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        glm::dvec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]], c = mesh.positions[mesh.indices[i + 2]];
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    // The body sphere of radius 0.2 alone encloses about 0.0335, so the limit sits just under
    // that.
    EXPECT_GT(volume, 0.03);
    int legR = sizes[0].FindBone("Leg.R"), body = sizes[0].FindBone("Body");
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec4& w = mesh.weights[i];
        EXPECT_NEAR(w.x + w.y + w.z + w.w, 1.0f, 1e-4f);
        EXPECT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-3f);
        // The body sphere ends at y = 0.1 while the legs reach down to -0.05, so a vertex below
        // 0.02 belongs to a leg, and a negative x makes it the right one.
        glm::vec3 p = mesh.positions[i];
        // A foot moves with its own leg; the top of the body with the body.
        if (p.y < 0.02f && p.x < -0.05f) EXPECT_EQ(mesh.joints[i][0], legR) << p.x << " " << p.y;
        // The body sphere reaches y = 0.5, and the nub that also comes this high is bound to Body
        // as well.
        if (p.y > 0.45f && std::abs(p.z) < 0.1f) EXPECT_EQ(mesh.joints[i][0], body);
        // Colours carry occlusion: never brighter than the group's colour, never black (the dark default
        // iris, at the occlusion floor, is the darkest).
        EXPECT_LE(mesh.colors[i].r, 1.0f);
        EXPECT_GT(mesh.colors[i].r + mesh.colors[i].g + mesh.colors[i].b, 0.07f);
    }
}

TEST_F(ModelRecipeTest, EyesShadeTheBodyAndAreShadedWhereItCoversThem) {
    ModelLibrary library(dir);
    // One eye sunk halfway into the body's front, and the same body without it.
    std::string body = R"({ "name": "body", "color": "#ffffff", "shapes": [ { "sphere": 0.2, "at": [0, 0.3, 0], "bone": "Body" } ] })";
    auto withEye = library.LoadText(Creature(R"({ "groups": [ )" + body + R"( ],
        "eyes": [ { "at": [0, 0.3, 0.2], "radius": 0.06, "bone": "Body" } ] })"), "content/models/creatures/Eyed.json");
    auto without = library.LoadText(Creature(R"({ "groups": [ )" + body + R"( ] })"), "content/models/creatures/Plain.json");
    BakedModel eyed = MeshModel(withEye[0]), plain = MeshModel(without[0]);
    const BakedMesh &a = eyed.meshes[0], &b = plain.meshes[0];

    // The body round the eye's rim darkens; without the eye the same place is open.
    auto darkestNearRim = [](const BakedMesh& m, size_t count) {
        // Looks at a band 0.055 to 0.085 from the eye's centre, just around its radius of 0.06. If
        // no vertex falls inside, the result stays 1, and the comparison below fails for the model
        // with the eye.
        float darkest = 1;
        for (size_t i = 0; i < count; ++i)
            if (std::abs(glm::distance(m.positions[i], glm::vec3(0, 0.3f, 0.2f)) - 0.07f) < 0.015f) darkest = std::min(darkest, m.colors[i].r);
        return darkest;
    };
    // Spheres made by splitting an icosahedron have 10 * 4^n + 2 vertices: 162 for n = 2, 42 for n
    // = 1 and 12 unsplit.
    size_t eyeVertices = 162 + 42 + 12;  // white, iris and glint spheres
    ASSERT_GT(a.positions.size(), eyeVertices);
    // Relies on the eye's vertices standing at the end of the mesh, with the white first among
    // them. A change in that order would make the ranges below read the wrong surface.
    size_t bodyVertices = a.positions.size() - eyeVertices;
    EXPECT_LT(darkestNearRim(a, bodyVertices), darkestNearRim(b, b.positions.size()) - 0.1f);

    // The white is shaded where it meets the body, and open at its front.
    float front = 0, rim = 1;
    // front starts at 0 and rim at 1, so if either selection finds no vertex the checks after the
    // loop fail.
    for (size_t i = bodyVertices; i < bodyVertices + 162; ++i) {
        glm::vec3 n = a.normals[i];
        if (n.z > 0.95f) front = std::max(front, a.colors[i].r);
        // Normals with little z lie around the eye's equator, where the body's surface passes
        // through it.
        if (std::abs(n.z) < 0.3f) rim = std::min(rim, a.colors[i].r);
    }
    EXPECT_GT(front, 0.85f);
    EXPECT_LT(rim, front - 0.15f);
}

// The picture of a model for lists: the model filling a transparent square, in its own colours, lit on the
// side the sun comes from, ringed by the kit's dark-violet outline; props get none.
TEST_F(ModelRecipeTest, PortraitShowsTheModelOutlinedOnATransparentSquare) {
    ModelLibrary library(dir);
    auto sizes = library.LoadText(Creature(Body()), "content/models/creatures/Blob.json");
    qv::Image picture = RenderPortrait(MeshModel(sizes[0]), 128);
    ASSERT_EQ(picture.Width(), 128);
    ASSERT_EQ(picture.Height(), 128);
    // Index 3 is alpha. Two opposite corners must stay fully transparent.
    EXPECT_EQ(picture.PixelAt(0, 0)[3], 0);
    EXPECT_EQ(picture.PixelAt(127, 127)[3], 0);
    // Across a row through the body: transparent, the outline, then the orange fur, brighter on the left
    // (the lit side) than low on the right.
    int firstOpaque = -1;
    // Stops at the first fully opaque pixel; partly transparent edge pixels are passed over. It
    // stays -1 when the row has none, and 0 would mean the model touches the border, so the check
    // below refuses both.
    for (int x = 0; x < 128 && firstOpaque < 0; ++x)
        if (picture.PixelAt(x, 48)[3] == 255) firstOpaque = x;
    ASSERT_GT(firstOpaque, 0);
    const uint8_t* edge = picture.PixelAt(firstOpaque, 48);
    EXPECT_LT(edge[0], 80) << "the outline is dark violet";
    // More blue than green tells violet from a plain dark grey or a darkened fur colour.
    EXPECT_GT(edge[2], edge[1]);
    const uint8_t *lit = picture.PixelAt(48, 48), *shaded = picture.PixelAt(84, 72);
    EXPECT_GT(lit[0], 200) << "fur #ff8800 where the sun falls";
    EXPECT_GT(lit[0], lit[2] + 80);
    // Red and green are compared because the fur colour #ff8800 has no blue.
    EXPECT_GT(lit[0] + lit[1], shaded[0] + shaded[1]);

    EXPECT_TRUE(HasPortrait(sizes[0]));
    auto prop = library.LoadText(R"({ "model": { "groups": [ { "color": "#ffffff", "shapes": [ { "sphere": 0.2 } ] } ] } })",
                                 "content/models/props/Ball.json");
    EXPECT_FALSE(HasPortrait(prop[0]));
    EXPECT_THROW(RenderPortrait(MeshModel(prop[0]), 8), BakeError);
}

// A wide flat floor and a thin ring on it: the floor needs few triangles however big it is, the ring many to
// stay round, and it gets them.
TEST_F(ModelRecipeTest, SharesTheBudgetByDetailNotBySize) {
    ModelLibrary library(dir);
    // White and pure red are chosen so that the green channel can tell which group a triangle came
    // from.
    auto arena = library.LoadText(R"({ "model": { "groups": [
        { "name": "floor", "color": "#ffffff", "flatten": [[0, 1, 0, 0], [0, -1, 0, 0.6]],
          "shapes": [ { "capsule": [[0, -0.5, 0], [0, 0, 0]], "radius": 5 } ] },
        { "name": "mark", "color": "#ff0000", "flatten": [[0, -1, 0, 0]], "shapes": [ { "ring": [2, 0.22], "at": [0, -0.1, 0] } ] } ] } })",
                                  "content/models/props/Arena.json");
    BakedModel model = MeshModel(arena[0]);
    const BakedMesh& mesh = model.meshes[0];
    size_t ring = 0;
    // Adds one for each triangle whose first vertex has little green, which makes it part of the
    // red ring.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) ring += mesh.colors[mesh.indices[i]].g < 0.5f;
    // The ring must get more than a third of all triangles: out of 3000, at least 1001.
    EXPECT_GT(ring * 3, mesh.TriangleCount()) << ring << " of " << mesh.TriangleCount() << " triangles for the ring";
}

TEST_F(ModelRecipeTest, RejectsAModelThatCannotKeepItsBudget) {
    ModelLibrary library(dir);
    // An eye's three spheres have 320, 80 and 20 triangles, 420 together. Six eyes need 2520, more
    // than a hat's whole budget of 1500 before the hat itself is drawn.
    std::string eyes;
    for (int i = 0; i < 6; ++i) eyes += std::string(i ? "," : "") + R"({ "at": [0, 0.3, 0.2], "radius": 0.03 })";
    // Loading stays outside the try block because the recipe is well formed; the budget conflict
    // has to surface in MeshModel.
    auto hats = library.LoadText(R"({ "model": { "groups": [ { "color": "#ffffff", "shapes": [ { "sphere": 0.2 } ] } ],
        "eyes": [ )" + eyes + " ] } }",
                                 "content/models/hats/Bad.json");
    try {
        MeshModel(hats[0]);
        ADD_FAILURE() << "six eyes fit a 1,500-triangle hat";
    } catch (const BakeError& e) {
        EXPECT_NE(std::string(e.what()).find("hats/Bad.json: eyes: 6 eyes take"), std::string::npos) << e.what();
    }
}

TEST_F(ModelRecipeTest, WritesAPropsMovingNodeAtItsPivotWithEveryNodeCounted) {
    ModelLibrary library(dir);
    // The post names no mesh and ends up in "Body". The arm asks for a mesh of its own, and its
    // pivot lies at the middle of its box.
    const std::string prop = R"({ "model": { "groups": [
        { "name": "post", "color": "#ffffff", "shapes": [ { "box": [0.1, 0.5, 0.1], "at": [0, 0.5, 0] } ] },
        { "name": "arm", "color": "#ff0000", "mesh": "Arm", "shapes": [ { "box": [0.6, 0.05, 0.05], "at": [0, 1.0, 0] } ] } ],
        "pivots": { "Arm": [0, 1.0, 0] } } })";
    ModelRecipe saw = library.LoadText(prop, "content/models/props/Saw.json")[0];
    EXPECT_EQ(saw.triangleBudget, 3000);
    // The same text gets another default budget from its path alone: the folder decides, and
    // HealGate gets more than Saw within the same folder.
    EXPECT_EQ(library.LoadText(prop, "content/models/props/HealGate.json")[0].triangleBudget, 4000);
    EXPECT_EQ(library.LoadText(prop, "content/models/hats/Cap.json")[0].triangleBudget, 1500);
    std::string cheap = prop;
    // Searching from the last character but one skips the outermost brace and finds the one that
    // closes "model", so the budget becomes a field of the model.
    cheap.insert(cheap.rfind('}', cheap.size() - 2), R"(, "budget": 600 )");
    EXPECT_EQ(library.LoadText(cheap, "content/models/props/Gem.json")[0].triangleBudget, 600);
    // A group's own budget caps it below its share; the other groups keep theirs.
    std::string capped = prop;
    // 15 is the length of the text being replaced, comma included. Change both together, or the
    // JSON will break.
    capped.replace(capped.find(R"("name": "post",)"), 15, R"("name": "post", "budget": 40,)");
    BakedModel plain = MeshModel(saw), lean = MeshModel(library.LoadText(capped, "content/models/props/Saw.json")[0]);
    // Finds a mesh by its node name and gives 0 when no mesh has it.
    auto triangles = [](const BakedModel& m, const char* node) {
        for (auto& mesh : m.meshes)
            if (mesh.name == node) return mesh.TriangleCount();
        return size_t(0);
    };
    // Shows that the post uses more than 40 triangles when left alone, so the cap in the next
    // check has something to cut.
    EXPECT_GT(triangles(plain, "Body"), 40u);
    EXPECT_LE(triangles(lean, "Body"), 40u);
    EXPECT_EQ(triangles(lean, "Arm"), triangles(plain, "Arm"));

    BakedModel baked = MeshModel(saw);
    size_t all = 0;
    for (auto& m : baked.meshes) all += m.TriangleCount();
    // Each mesh counts once in the drawn total, the moving one included.
    EXPECT_EQ(baked.DrawnTriangles(), all);

    std::vector<uint8_t> glb = WriteGlb(baked);
    ASSERT_GT(glb.size(), 20u);
    // A GLB opens with a 12-byte header, followed by the first chunk's length in little-endian
    // order and its type; the JSON starts at byte 20. The top byte is widened first, because
    // shifting it by 24 as an int could reach the sign bit.
    uint32_t jsonLength = glb[12] | glb[13] << 8 | glb[14] << 16 | uint32_t(glb[15]) << 24;
    auto doc = nlohmann::json::parse(std::string(glb.begin() + 20, glb.begin() + 20 + jsonLength));
    bool sawArm = false;
    for (auto& node : doc["nodes"]) {
        if (node["name"] != "Arm") continue;
        sawArm = true;
        EXPECT_EQ(node["translation"], nlohmann::json::parse("[0.0, 1.0, 0.0]"));
        // Vertices are relative to the pivot: the arm spans it, level with it.
        auto& accessor = doc["accessors"][doc["meshes"][node["mesh"].get<int>()]["primitives"][0]["attributes"]["POSITION"].get<int>()];
        // The box reaches 0.05 above and below its centre, which is the pivot. Heights measured
        // from the model's origin would give about 0.95 here.
        EXPECT_NEAR(accessor["min"][1].get<float>(), -0.05f, 0.03f);
        EXPECT_NEAR(accessor["max"][1].get<float>(), 0.05f, 0.03f);
        // The arm reaches 0.6 to each side, and the limit leaves some room for meshing error.
        EXPECT_LT(accessor["min"][0].get<float>(), -0.5f);
    }
    // Without this, a file lacking the Arm node would pass, since the loop would check nothing.
    EXPECT_TRUE(sawArm);

    struct Case { std::string pivots, message; };
    for (const Case& c : std::vector<Case>{
             {R"("pivots": { "Lid": [0, 0, 0] })", "props/Bad.json: model.pivots.Lid: no group puts its mesh"},
             {R"("pivots": { "Body": [0, 0] })", "props/Bad.json: model.pivots.Body: must be a list of 3 numbers"},
             {R"("pivots": [0, 0, 0])", "props/Bad.json: model.pivots: must be an object"},
             {R"("budget": 3001)", "props/Bad.json: model.budget: must be a whole number of triangles from 100 to 3000"},
             {R"("budget": 0.5)", "props/Bad.json: model.budget: must be a whole number"},
             {R"("groups": [ { "color": "#ffffff", "budget": 12, "shapes": [ { "sphere": 0.2 } ] } ])",
              "props/Bad.json: model.groups[0].budget: must be a whole number of triangles from 24"}}) {
        // A case that brings its own "groups" gets no default ones, so the key does not appear
        // twice in the object. The other cases need a valid group, so that the field under test is
        // what gets rejected.
        const std::string groups = c.pivots.find("groups") == std::string::npos
                                       ? R"("groups": [ { "color": "#ffffff", "shapes": [ { "sphere": 0.2 } ] } ], )" : "";
        std::string bad = R"({ "model": { )" + groups + c.pivots + " } }";
        try {
            library.LoadText(bad, "content/models/props/Bad.json");
            ADD_FAILURE() << c.pivots << " was accepted";
        } catch (const BakeError& e) {
            // Matching a part is enough: the budget case with 0.5 leaves out the range that the
            // case with 3001 spells out.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace bake::models
