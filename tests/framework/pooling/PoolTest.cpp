/*
 * Checks that a pool hands back the item disposed last, counts a double disposal once, and fills
 * up to a total instead of adding that many. A pool outlives a single test, so the two tests use
 * separate item types and can both expect ids from 0.
 */
#include "framework/pooling/Pool.h"

#include <gtest/gtest.h>

using namespace Zelmo;

namespace {

struct Query : PoolItem {
    int cleared = 0;
    void OnDisposed() override { ++cleared; }
};
struct Filled : PoolItem {
    void OnDisposed() override {}
};

}  // namespace

TEST(PoolTest, ReturnsTheLastDisposedAndCountsReturns) {
    Query& a = Pool<Query>::Create();
    Query& b = Pool<Query>::Create();
    Query& c = Pool<Query>::Create();
    EXPECT_EQ(a.InstanceId(), 0);
    EXPECT_EQ(c.InstanceId(), 2);
    a.Dispose();
    b.Dispose();
    c.Dispose();
    c.Dispose();  // twice: returned once
    EXPECT_EQ(Pool<Query>::Instance().IdleCount(), 3u);
    Query& again = Pool<Query>::Create();
    EXPECT_EQ(&again, &c);
    EXPECT_FALSE(again.IsDisposed());
    EXPECT_EQ(again.DisposeCounter(), 1);
    EXPECT_EQ(again.cleared, 1);
}

TEST(PoolTest, FillMakesOnlyWhatIsMissing) {
    Filled& first = Pool<Filled>::Create();
    Filled& second = Pool<Filled>::Create();
    first.Dispose();
    second.Dispose();
    // Two items are idle already, so three more are made and the next id goes from 2 to 5; Fill(1)
    // then finds five idle and makes none.
    Pool<Filled>::Fill(5);
    EXPECT_EQ(Pool<Filled>::Instance().IdleCount(), 5u);
    EXPECT_EQ(Pool<Filled>::Instance().NextId(), 5);
    Pool<Filled>::Fill(1);
    EXPECT_EQ(Pool<Filled>::Instance().NextId(), 5);
    // A filled instance handed out and given back goes back once.
    Filled& made = Pool<Filled>::Create();
    made.Dispose();
    made.Dispose();
    EXPECT_EQ(Pool<Filled>::Instance().IdleCount(), 5u);
}
