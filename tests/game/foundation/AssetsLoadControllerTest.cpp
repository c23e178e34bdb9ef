/*
 * Checks that a loading overlay is visible exactly as long as some load needs it, even when a load
 * is cut short. Routines on a popup object await the controller, which loads the assets and shows
 * or hides the view. The slow asset takes three ticks, which leaves time to stop a routine or
 * deactivate its owner halfway.
 */
#include "game/foundation/assets/AssetsLoadController.h"

#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Game::test {
namespace {

/// Loads in three ticks.
struct SlowAsset : ILoadableAsset {
    qv::Routine LoadAsync() override { return Run(this); }
    bool IsLoaded() const override { return loaded; }
    void Release() override { loaded = false; }
    static qv::Routine Run(SlowAsset* self) {
        // Counted at the start, so a load that is stopped while waiting still adds one although
        // loaded stays false.
        ++self->loads;
        co_await qv::NextTick(3);
        self->loaded = true;
    }
    bool loaded = false;
    int loads = 0;
};

// The list is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's braces would dangle after the first wait. The loader is a reference and must outlive
// the routine.
qv::Routine Await(IAssetsLoader& loader, std::vector<ILoadableAsset*> assets) { co_await loader.Load(std::move(assets)); }

struct AssetsLoadControllerTest : ::testing::Test {
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    qv::World world{1};
    qv::GameObject& overlay = world.CreateObject("loader");
    HidableObject& view = overlay.AddComponent<HidableObject>();
    qv::GameObject& popup = world.CreateObject("popup");
    AssetsLoadController loader{view};
    SlowAsset first, second;
};

TEST_F(AssetsLoadControllerTest, ShowsTheOverlayOnlyWhileSomethingLoads) {
    view.HideImmediately();
    popup.StartRoutine(Await(loader, {&first, &second}));
    EXPECT_TRUE(overlay.ActiveSelf());
    // Ten ticks are enough whether the two loads of three ticks run side by side or one after the
    // other.
    Ticks(10);
    EXPECT_TRUE(first.loaded && second.loaded);
    EXPECT_FALSE(overlay.ActiveSelf());

    popup.StartRoutine(Await(loader, {&first, &second}));  // all loaded: the overlay is left alone
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_EQ(first.loads, 1);
}

TEST_F(AssetsLoadControllerTest, AStoppedLoadStillHidesTheOverlay) {
    view.HideImmediately();
    auto closing = popup.StartRoutine(Await(loader, {&first}));
    auto other = popup.StartRoutine(Await(loader, {&second}));
    Ticks(1);
    // Stopping must give up this load's hold on the overlay without hiding it, because the second
    // load has ticks left to run.
    closing.Stop();  // the popup closed mid-load; the other load holds the overlay
    EXPECT_TRUE(overlay.ActiveSelf());
    Ticks(5);
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_EQ(loader.ActiveLoads(), 0);

    first.loaded = false;
    popup.StartRoutine(Await(loader, {&first}));
    // Deactivating the owner ends the routine, and the overlay goes at once, without a tick.
    popup.SetActive(false);  // the owner went away
    EXPECT_FALSE(overlay.ActiveSelf());
}

}  // namespace
}  // namespace Game::test
