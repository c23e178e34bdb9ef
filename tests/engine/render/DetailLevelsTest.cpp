/*
 * Checks how coarser copies of dense meshes are built, directly through Build and in the
 * background through a DetailLevels object. There a mesh is queued by Request, or by a Take that
 * finds nothing ready, and a later Take hands the result over. The tests call WaitIdle between the
 * two, so they do not depend on the worker's speed. Request does nothing until PictureDrawn has
 * been called, which is why most tests call it first.
 */
#include "engine/render/DetailLevels.h"
#include "engine/render/MeshShapes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace qv;

namespace {

TEST(DetailLevels, DenseMeshesGetEverCoarserCopiesAndSparseOnesNone) {
    const MeshData dense = MeshShapes::Sphere(0.5f, Vec4(1), 64, 40);
    ASSERT_TRUE(DetailLevels::Wants(dense));
    const auto levels = DetailLevels::Build(dense);
    ASSERT_GE(levels.size(), 3u);
    // Starting from the source's count holds the first copy to the same ratio as the later ones.
    size_t previous = dense.TriangleCount();
    float error = 0;
    for (const auto& level : levels) {
        EXPECT_LE(float(level.mesh.TriangleCount()), DetailLevels::kKeepRatio * float(previous));
        EXPECT_GE(level.mesh.TriangleCount(), DetailLevels::kFewestTriangles);
        EXPECT_GT(level.error, 0.0f);
        EXPECT_GE(level.error, error) << "a coarser copy claims to stray less";
        previous = level.mesh.TriangleCount();
        error = level.error;
    }
    const MeshData sparse = MeshShapes::Box({1, 1, 1}, Vec4(1));
    EXPECT_FALSE(DetailLevels::Wants(sparse));
    EXPECT_TRUE(DetailLevels::Build(sparse).empty());
}

TEST(DetailLevels, RequestedMeshesAreMadeOnTheWorkerAndHandedOverOnce) {
    DetailLevels worker;
    worker.PictureDrawn();
    auto dense = std::make_shared<const MeshData>(MeshShapes::Sphere(0.5f, Vec4(1), 64, 40));
    MeshData broken = MeshShapes::Sphere(0.5f, Vec4(1), 64, 40);
    // The count itself is the first index out of range. The mesh stays as dense as the good one,
    // so it is queued and fails in the build instead of being turned away as sparse.
    broken.indices[4] = static_cast<uint32_t>(broken.positions.size());  // points past the vertices
    auto bad = std::make_shared<const MeshData>(std::move(broken));
    auto sparse = std::make_shared<const MeshData>(MeshShapes::Box({1, 1, 1}, Vec4(1)));
    worker.Request(dense);
    worker.Request(dense);  // once is enough
    worker.Request(bad);
    worker.Request(sparse);
    worker.WaitIdle();

    auto done = worker.Take(dense);
    ASSERT_TRUE(done);
    EXPECT_FALSE(done->levels.empty());
    EXPECT_TRUE(done->error.empty());
    // The empty-handed Take queues the mesh again, so the next one succeeds after a wait without
    // another Request.
    EXPECT_FALSE(worker.Take(dense)) << "handed over: a second take asks again";
    worker.WaitIdle();
    EXPECT_TRUE(worker.Take(dense));

    auto failed = worker.Take(bad);
    // A failed build still yields a result, with no levels and the reason in its error text.
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->levels.empty());
    EXPECT_NE(failed->error.find("index"), std::string::npos) << failed->error;
    EXPECT_FALSE(worker.Take(sparse)) << "a sparse mesh is never queued";
}

TEST(DetailLevels, HoldsNoMeshAliveAndStopsWithWorkQueued) {
    std::weak_ptr<const MeshData> freed;
    auto kept = std::make_shared<const MeshData>(MeshShapes::Sphere(0.5f, Vec4(1), 96, 64));
    {
        DetailLevels worker;
        worker.PictureDrawn();
        {
            // This block holds the only lasting owner, so the mesh can be freed as soon as the
            // request is made.
            auto mesh = std::make_shared<const MeshData>(MeshShapes::Sphere(0.5f, Vec4(1), 96, 64));
            freed = mesh;
            worker.Request(mesh);
        }
        for (int i = 0; i < 8; ++i) worker.Request(std::make_shared<const MeshData>(*kept));
        worker.WaitIdle();
        // Looked at only when the worker is idle, so a reference held just for the length of a
        // build would not count.
        EXPECT_TRUE(freed.expired());
    }  // joins, whatever is left
    EXPECT_EQ(kept.use_count(), 1);
}

TEST(DetailLevels, CopiesARendererAskedForOutlastTheBudgetForWaitingOnes) {
    DetailLevels worker;
    worker.PictureDrawn();
    std::vector<std::shared_ptr<const MeshData>> drawn, waiting;
    for (int i = 0; i < 8; ++i) {
        // Each pair has equal contents but is two objects, so copies must be kept per mesh object,
        // not per shape.
        drawn.push_back(std::make_shared<const MeshData>(MeshShapes::Sphere(0.5f, Vec4(1), 96 + i, 64)));
        waiting.push_back(std::make_shared<const MeshData>(MeshShapes::Sphere(0.5f, Vec4(1), 96 + i, 64)));
    }
    for (size_t i = 0; i < drawn.size(); ++i) {
        // This miss is what marks the mesh as wanted by a renderer; the Request below makes copies
        // that count against the budget.
        EXPECT_FALSE(worker.Take(drawn[i]));  // drawn at full detail until its copies come
        worker.Request(waiting[i]);           // made, and not yet drawn
    }
    worker.WaitIdle();
    // Eight sets of copies, each of a dense mesh, are well past the budget for copies nobody asked for.
    int kept = 0;
    // Takes that miss queue their mesh again, so the worker may be building while the drawn meshes
    // are checked below.
    for (const auto& mesh : waiting) kept += worker.Take(mesh) ? 1 : 0;
    EXPECT_LT(kept, 8) << "the budget should drop the oldest waiting copies";
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_TRUE(worker.Take(drawn[i])) << "dropped before the renderer came back for it: " << i;
}

TEST(DetailLevels, NothingIsMadeAheadWhileNoPictureIsDrawn) {
    DetailLevels worker;
    auto dense = std::make_shared<const MeshData>(MeshShapes::Sphere(0.5f, Vec4(1), 64, 40));
    worker.Request(dense);  // headless: nothing draws it
    worker.WaitIdle();
    // The Request was ignored, but this Take counts as a renderer's wish and queues the mesh even
    // with no picture drawn.
    EXPECT_FALSE(worker.Take(dense)) << "made with no picture drawn";
    worker.WaitIdle();
    EXPECT_TRUE(worker.Take(dense)) << "a renderer that draws it has it made";

    // A new mesh, so that no earlier Take can have queued it: if the first Take succeeds, the
    // Request alone had it made.
    auto ahead = std::make_shared<const MeshData>(MeshShapes::Sphere(0.5f, Vec4(1), 48, 32));
    worker.PictureDrawn();
    worker.Request(ahead);
    worker.WaitIdle();
    EXPECT_TRUE(worker.Take(ahead)) << "asked for ahead while pictures are drawn";
}

}  // namespace
