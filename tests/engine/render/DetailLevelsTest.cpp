#include "engine/render/DetailLevels.h"
#include "engine/render/MeshShapes.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qv;

namespace {

TEST(DetailLevels, DenseMeshesGetEverCoarserCopiesAndSparseOnesNone) {
    const MeshData dense = MeshShapes::Sphere(0.5f, Vec4(1), 64, 40);
    ASSERT_TRUE(DetailLevels::Wants(dense));
    const auto levels = DetailLevels::Build(dense);
    ASSERT_GE(levels.size(), 3u);
    size_t previous = dense.TriangleCount();
    float cell = 0;
    for (const auto& level : levels) {
        EXPECT_LE(float(level.mesh.TriangleCount()), DetailLevels::kKeepRatio * float(previous));
        EXPECT_GT(level.cellSize, cell);
        previous = level.mesh.TriangleCount();
        cell = level.cellSize;
    }
    const MeshData sparse = MeshShapes::Box({1, 1, 1}, Vec4(1));
    EXPECT_FALSE(DetailLevels::Wants(sparse));
    EXPECT_TRUE(DetailLevels::Build(sparse).empty());
}

TEST(DetailLevels, QueuedMeshesFinishInOrderOnTheWorkerAndFailuresAreReported) {
    DetailLevels worker;
    auto first = std::make_shared<const MeshData>(MeshShapes::Sphere(0.5f, Vec4(1), 64, 40));
    MeshData broken = MeshShapes::Sphere(0.5f, Vec4(1), 64, 40);
    broken.name = "broken";
    broken.indices[4] = static_cast<uint32_t>(broken.positions.size());  // points past the vertices
    auto second = std::make_shared<const MeshData>(std::move(broken));
    worker.Queue(first);
    worker.Queue(second);
    worker.WaitIdle();
    auto done = worker.TakeFinished();
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].source, first);
    EXPECT_FALSE(done[0].levels.empty());
    EXPECT_TRUE(done[0].error.empty());
    EXPECT_EQ(done[1].source, second);
    EXPECT_TRUE(done[1].levels.empty());
    EXPECT_NE(done[1].error.find("index"), std::string::npos) << done[1].error;
    EXPECT_TRUE(worker.TakeFinished().empty());
}

TEST(DetailLevels, StopsWithWorkStillQueued) {
    auto mesh = std::make_shared<const MeshData>(MeshShapes::Sphere(0.5f, Vec4(1), 96, 64));
    {
        DetailLevels worker;
        for (int i = 0; i < 8; ++i) worker.Queue(mesh);
    }  // joins without finishing the queue
    EXPECT_EQ(mesh.use_count(), 1) << "the queue lets go of what it held";
}

}  // namespace
