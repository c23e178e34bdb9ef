/*
 * Checks model loading, caching and instancing on one tiny skinned triangle built in memory as
 * binary glTF. SkinnedTriangle makes the bytes and Parse hands them straight to the loader, while
 * the cache tests write them to disk first because the cache loads by path. The expected numbers
 * hang together: the file's right-handed axes are converted by mirroring x, which also reverses
 * the triangle's winding and any turn about y.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/SkinPose.h"
#include "engine/assets/ModelInstance.h"
#include "engine/assets/ModelLoader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "tests/engine/assets/GlbBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace qv;
using qv::test::GlbBuilder;

namespace {


// A triangle skinned to two joints under a "Root" node, with one clip. The skin lists the child joint first,
// so the loader must reorder joints and remap the vertices' joint indices.
std::vector<uint8_t> SkinnedTriangle(std::vector<uint16_t> indices, bool missingPosition = false) {
    GlbBuilder b;
    int pos = b.Accessor(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 1}, "VEC3", GlbBuilder::kFloat);
    int nrm = b.Accessor(std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1}, "VEC3", GlbBuilder::kFloat);
    // These numbers are places in the skin's joint list, not node numbers: vertices 0 and 2 follow
    // place 1 (Hips), vertex 1 follows place 0 (HatAnchor). Each vertex gives its first slot the
    // whole weight, so the zeros in the other three slots have no effect.
    int jnt = b.Accessor(std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, "VEC4", GlbBuilder::kUnsignedByte);
    int wgt = b.Accessor(std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, "VEC4", GlbBuilder::kFloat);
    int idx = b.Accessor(indices, "SCALAR", GlbBuilder::kUnsignedShort, true);
    // Inverse binds of HatAnchor (world 0,1,3) and Hips (world 0,1,2), column-major.
    int ibm = b.Accessor(std::vector<float>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, -3, 1,  //
                                            1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, -2, 1},
                         "MAT4", GlbBuilder::kFloat);
    int times = b.Accessor(std::vector<float>{0, 1}, "SCALAR", GlbBuilder::kFloat);
    // The second key (0, h, 0, h) is a quarter turn about y: a quaternion holds the sine and
    // cosine of half the angle, and both are sqrt(0.5) at 45 degrees.
    const float h = std::sqrt(0.5f);
    int rot = b.Accessor(std::vector<float>{0, 0, 0, 1, 0, h, 0, h}, "VEC4", GlbBuilder::kFloat);
    // Nodes are numbered by their place here: 0 Root, 1 Body, 2 Hips, 3 HatAnchor. So the skin's
    // joints [3,2] put the child first, and the clip's target node 2 turns the hips. Doubled
    // braces are fmt's escape for literal ones, and the arguments must follow the order of the
    // placeholders. The accessors made above are numbered 0 to 7, so 99 names none of them.
    std::string json = fmt::format(R"("scene":0,"scenes":[{{"nodes":[0]}}],
        "nodes":[{{"name":"Root","translation":[0,0,2],"children":[1,2]}},
                 {{"name":"Body","mesh":0,"skin":0}},
                 {{"name":"Hips","translation":[0,1,0],"children":[3]}},
                 {{"name":"HatAnchor","translation":[0,0,1]}}],
        "meshes":[{{"name":"Body","primitives":[{{"attributes":{{"POSITION":{},"NORMAL":{},"JOINTS_0":{},"WEIGHTS_0":{}}},"indices":{},"material":0}}]}}],
        "materials":[{{"name":"Vinyl","pbrMetallicRoughness":{{"baseColorFactor":[1,0.5,0.25,1]}}}}],
        "skins":[{{"joints":[3,2],"inverseBindMatrices":{}}}],
        "animations":[{{"name":"Wave","samplers":[{{"input":{},"output":{}}}],"channels":[{{"sampler":0,"target":{{"node":2,"path":"rotation"}}}}],
                        "extras":{{"events":[{{"name":"Footstep","time":0.5}}],"loop":true}}}}])",
                                   missingPosition ? 99 : pos, nrm, jnt, wgt, idx, ibm, times, rot);
    auto bytes = b.Build(json);
    return bytes;
}


// The second argument is a label, not a file to open: errors quote it, and an instance takes its
// name from it.
ModelPtr Parse(const std::vector<uint8_t>& bytes) { return ModelLoader::Parse(bytes, "hero.glb"); }

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST(ModelLoader, ConvertsToLeftHandedAxesOnce) {
    auto model = Parse(SkinnedTriangle({0, 1, 2}));
    ASSERT_EQ(model->meshes.size(), 1u);
    const MeshData& mesh = *model->meshes[0].primitives[0].mesh;
    ExpectNear(mesh.positions[2], {0, 1, 1});  // x mirrored, the front stays at +z
    ExpectNear(mesh.normals[0], {0, 0, 1});
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 2, 1}));  // winding flipped
    EXPECT_EQ(model->meshes[0].primitives[0].baseColor, Vec4(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(model->meshes[0].primitives[0].material->name, "Vinyl");

    // Joints: parents first whatever the skin's order, and vertices remapped to match.
    const SkeletonData& skeleton = *model->skeleton;
    ASSERT_EQ(skeleton.joints.size(), 2u);
    EXPECT_EQ(skeleton.joints[0].name, "Hips");
    EXPECT_EQ(skeleton.joints[1].name, "HatAnchor");
    EXPECT_EQ(skeleton.joints[1].parent, 0);
    EXPECT_EQ(mesh.joints[0].x, 0);  // listed as skin joint 1 (Hips)
    EXPECT_EQ(mesh.joints[1].x, 1);  // listed as skin joint 0 (HatAnchor)
    // The rest position is relative to the parent, one step in front of the hips. The inverse bind
    // below undoes the whole chain instead: the anchor stands at (0,1,3) in the world, so the
    // translation in the fourth column is (0,-1,-3).
    ExpectNear(skeleton.joints[1].restPosition, {0, 0, 1});
    ExpectNear(Vec3(skeleton.joints[1].inverseBind[3]), {0, -1, -3});

    ASSERT_EQ(model->clips.size(), 1u);
    const ClipData& clip = *model->clips[0];
    EXPECT_EQ(clip.name, "Wave");
    EXPECT_TRUE(clip.loop);
    // The file states no duration; it follows from the last key, at 1 s.
    EXPECT_FLOAT_EQ(clip.duration, 1.0f);
    ASSERT_EQ(clip.events.size(), 1u);
    EXPECT_EQ(clip.events[0].name, "Footstep");
    EXPECT_FLOAT_EQ(clip.events[0].time, 0.5f);
    EXPECT_EQ(model->nodes[static_cast<size_t>(model->FindNode("Body"))].skinned, true);
}

TEST(ModelLoader, FailsNamingTheFileAndTheFault) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    std::vector<uint8_t> truncated = SkinnedTriangle({0, 1, 2});
    // The header and the JSON stay whole. What goes is the end of the binary chunk, half of the
    // rotation keys, so the stated file length now claims more bytes than there are.
    truncated.resize(truncated.size() - 16);
    const Case cases[] = {
        {"bad header", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "bad header"},
        {"truncated", truncated, "truncated"},
        {"missing accessor", SkinnedTriangle({0, 1, 2}, true), "accessor 99"},
        {"index out of range", SkinnedTriangle({0, 1, 5}), "is 5, out of range for 3 vertices"},
    };
    for (const Case& c : cases) {
        try {
            Parse(c.bytes);
            // ADD_FAILURE records the failure and carries on, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ModelError& e) {
            EXPECT_NE(std::string(e.what()).find("hero.glb"), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
    try {
        ModelLoader::LoadFile("/nonexistent/egg.glb");
        ADD_FAILURE() << "missing file: no error";
    } catch (const ModelError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/egg.glb: cannot be opened"), std::string::npos) << e.what();
    }
}

TEST(ModelLoader, CacheSharesAPathAndAsyncLoadsTakeATick) {
    auto dir = std::filesystem::temp_directory_path() / "qv-model-test";
    std::filesystem::create_directories(dir);
    auto file = dir / "hero.glb";
    {
        auto bytes = SkinnedTriangle({0, 1, 2});
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before the cache opens it.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    World world;
    ModelCache cache;
    auto future = cache.LoadAsync(file.string());
    // A future is expected to finish in a tick and not before, so this must hold however quickly
    // the file is parsed.
    EXPECT_FALSE(future.IsDone());
    auto twice = cache.LoadAsync(file.string());
    auto missing = cache.LoadAsync((dir / "none.glb").string());
    // Loaded now while the others are parsed away: every caller gets this one.
    ModelPtr now = cache.Load(file.string());
    // One tick has to settle all three futures, the failing one included.
    world.Tick();
    ASSERT_TRUE(future.IsDone());
    ASSERT_TRUE(twice.IsDone());
    // Comparing the pointers tests identity: an equal but separately parsed model would fail here.
    EXPECT_EQ(future.Result(), now);
    EXPECT_EQ(twice.Result(), now);
    EXPECT_EQ(future.Result(), cache.Load(file.string()));  // shared, not loaded again
    // Two asynchronous and two direct loads of hero.glb leave one entry, and the failed none.glb
    // leaves none.
    EXPECT_EQ(cache.Size(), 1u);
    ASSERT_TRUE(missing.IsFaulted());
    // The error is kept in the future and thrown to whoever asks for the result.
    EXPECT_THROW(missing.Result(), ModelError);
    std::filesystem::remove_all(dir);
}

TEST(ModelLoader, CacheForgetsAReleasedModelOnlyOnceNoInstanceDrawsIt) {
    auto dir = std::filesystem::temp_directory_path() / "qv-model-release-test";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "hero.glb").string();
    {
        auto bytes = SkinnedTriangle({0, 1, 2});
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    World world;
    ModelCache cache;
    // The loaded pointer is not kept in a local, so outside the cache the model is held through
    // this instance.
    GameObject& root = InstantiateModel(cache.Load(file), world.CreateObject("Squad"));
    EXPECT_TRUE(ModelCache::InUse(cache.Load(file)));

    // Still drawn: released, but shared as before, so a second instance uses the same meshes.
    cache.Release(file);
    ASSERT_TRUE(cache.Contains(file));
    ModelPtr again = cache.Load(file);  // a load keeps it again
    cache.Release(file);
    EXPECT_TRUE(cache.Contains(file));

    // A clip handed out on its own keeps the model too.
    ClipPtr clip = again->FindClip("Wave");
    // The released entry has three holders left: the instance, again and clip. They are let go one
    // after another with a sweep following each, because the entry may go only when the last of
    // them has gone.
    root.Destroy();
    world.Tick();
    cache.Sweep();
    EXPECT_TRUE(cache.Contains(file)) << "the model is still held by its caller";

    // A weak pointer watches without holding, so its expiry shows that the model itself was freed
    // and not merely dropped from the cache's list.
    std::weak_ptr<const ModelData> gone = again;
    again.reset();
    cache.Sweep();
    EXPECT_TRUE(cache.Contains(file)) << "the clip is still out";
    clip.reset();
    cache.Sweep();
    EXPECT_FALSE(cache.Contains(file));
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(cache.Size(), 0u);

    // Loaded again afresh; a path never loaded, released, changes nothing.
    EXPECT_NE(cache.Load(file), nullptr);
    cache.Release((dir / "none.glb").string());
    EXPECT_EQ(cache.Size(), 1u);
    cache.Release(file);
    EXPECT_FALSE(cache.Contains(file)) << "no instance: forgotten at once";
    std::filesystem::remove_all(dir);
}

TEST(ModelInstance, BuildsObjectsWhosePoseMatchesTheBindPoseAtRest) {
    World world;
    auto model = Parse(SkinnedTriangle({0, 1, 2}));
    auto& parent = world.CreateObject("Squad");
    parent.SetPosition({5, 0, 0});
    GameObject& root = InstantiateModel(model, parent);
    // The top object is named after the file without its extension; the file's own Root node sits
    // one level below it.
    EXPECT_EQ(root.Name(), "hero");
    ASSERT_NE(root.Find("Root/Body"), nullptr);
    EXPECT_NE(root.Find("Root/Body")->GetComponent<SkinnedMeshRenderer>(), nullptr);
    EXPECT_EQ(root.Find("Root/Hips"), nullptr);  // joints are not objects
    auto* animator = root.GetComponent<Animator>();
    auto* pose = root.GetComponent<SkinPose>();
    ASSERT_TRUE(animator && pose);

    // At rest every skin matrix is the identity: joints, armature offset and inverse binds agree.
    animator->Advance(0);
    for (const Mat4& m : pose->matrices)
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) EXPECT_NEAR(m[c][r], c == r ? 1.0f : 0.0f, 1e-5f);
    // The offsets add up along the chain: Squad (5,0,0), Root (0,0,2), Hips (0,1,0) and HatAnchor
    // (0,0,1) give (5,1,3).
    ExpectNear(Vec3(animator->JointWorldMatrix("HatAnchor")[3]), {5, 1, 3});

    // Waving turns the hips a quarter: the hat anchor swings from in front of the hips to their left (-x).
    animator->Play("Wave");
    // Stops just short of the end, because the clip loops and a full second could wrap round to
    // the first key, which is the rest pose.
    animator->Advance(1.0f - 1e-6f);
    // The hips stay at (5,1,2). The anchor's offset (0,0,1) would turn to +x in the file's axes,
    // and mirroring makes that (-1,0,0), so it ends at (4,1,2).
    ExpectNear(Vec3(animator->JointWorldMatrix("HatAnchor")[3]), {4, 1, 2});
}
