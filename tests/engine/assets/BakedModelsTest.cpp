#include "engine/animation/Animator.h"
#include "engine/animation/SkinPose.h"
#include "engine/assets/ModelInstance.h"
#include "engine/assets/ModelLoader.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qv;

#ifndef QV_BAKES
#define QV_BAKES 0
#endif

// Every model the build baked loads, and at rest its skin matrices are the identity: the loader's axis
// conversion, joint order and inverse binds agree on real content, not only on a hand-made file.
TEST(BakedModels, LoadAndRestInTheirBindPose) {
    std::filesystem::path root = std::filesystem::path(QV_ASSETS_DIR) / "models";
    if (!std::filesystem::exists(root)) {
        // A build that bakes must have baked; one that reads another build's assets may find none.
        if (QV_BAKES) FAIL() << "this build bakes, yet there are no baked models under " << root;
        GTEST_SKIP() << "no baked models under " << root;
    }
    int loaded = 0;
    World world;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".glb") continue;
        SCOPED_TRACE(entry.path().string());
        ModelPtr model = ModelLoader::LoadFile(entry.path());
        ++loaded;
        EXPECT_GT(model->TriangleCount(), 0u);
        for (const auto& mesh : model->meshes)
            for (const auto& p : mesh.primitives) {
                EXPECT_EQ(p.mesh->normals.size(), p.mesh->positions.size());
                // Bodies stand on the ground (hats hang from their anchor instead): a flipped axis shows here.
                if (model->skeleton) EXPECT_GE(p.mesh->boundsMin.y, -0.05f);
            }
        if (!model->skeleton) continue;
        GameObject& object = InstantiateModel(model, world.ActiveScene());
        auto* animator = object.GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        animator->Advance(0);
        float worst = 0;
        for (const Mat4& m : object.GetComponent<SkinPose>()->matrices)
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r) worst = std::max(worst, std::abs(m[c][r] - (c == r ? 1.0f : 0.0f)));
        EXPECT_LT(worst, 1e-3f);
        for (const auto& clip : model->clips) {
            animator->Play(clip->name);
            animator->Advance(clip->duration * 0.5f);
        }
    }
    EXPECT_GT(loaded, 0);
}
