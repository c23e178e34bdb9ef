// The interface's share of a picture: pointer events and layout each tick, the draw list each picture.
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace qv;

namespace {

/// A busy screen: a counter, a title, and a scrolling list of 40 rows with a label, an icon and a button each.
struct BusyScreen {
    // The interface system is built from the world and the input, so both must stay declared above
    // it: members are constructed in this order and destroyed in reverse.
    World world{1};
    Input input;
    ui::UiSystem system{world, input};
    ImagePtr sprite = std::make_shared<qv::Image>(64, 64, 0xFFFFFFFFu);

    // Adds a child whose anchors and pivot all sit at (0, 0). That pins the child's corner to its
    // parent's, so `pos` is a plain offset from there and `size` is the full size, whatever size
    // the parent has.
    ui::RectTransform& Element(GameObject& parent, Vec2 pos, Vec2 size) {
        auto& rt = parent.CreateChild("e").AddComponent<ui::RectTransform>();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return rt;
    }
    // An outlined text on an element of its own, returned so that the caller can go on to set its
    // sprites or best fit.
    ui::Text& Label(GameObject& parent, std::string text, Vec2 pos, Vec2 size) {
        auto& t = Element(parent, pos, size).Owner().AddComponent<ui::Text>();
        t.SetText(std::move(text));
        t.SetFontSize(56);
        t.SetOutline({0, 0, 0, 1}, 5);
        return t;
    }

    BusyScreen() {
        system.SetScreenSize({1080, 1920});
        auto& root = world.CreateObject("Hud");
        root.AddComponent<ui::Canvas>();
        root.AddComponent<ui::RectTransform>();
        Label(root, "1,250 <sprite=0>", {640, 1760}, {400, 120}).SetSprites({ui::Sprite(sprite)});
        Label(root, "Level <color=#FFD23F>12</color>", {40, 1560}, {1000, 160}).SetBestFit(true, 20);
        auto& view = Element(root, {40, 200}, {1000, 1200});
        auto& scroll = view.Owner().AddComponent<ui::ScrollRect>();
        // The content is 5200 tall in a view of 1200, so an offset of 1200 - 5200 = -4000 lines
        // its top up with the top of the view.
        auto& content = Element(view.Owner(), {0, -4000}, {1000, 5200});
        scroll.SetContent(&content);
        content.Owner().AddComponent<ui::LayoutGroup>().SetSpacing(12);
        for (int i = 0; i < 40; ++i) {
            // Each row is created at the same corner; placing them is left to the layout group on
            // their parent.
            auto& row = Element(content.Owner(), {0, 0}, {1000, 120});
            auto& bg = row.Owner().AddComponent<ui::Image>();
            bg.SetSprite(ui::Sprite(sprite, {}, Vec4(20)));
            bg.SetType(ui::Image::Type::Sliced);
            Label(row.Owner(), "Monster " + std::to_string(i), {20, 0}, {600, 120});
            Element(row.Owner(), {840, 10}, {140, 100}).Owner().AddComponent<ui::Image>().SetSprite(ui::Sprite(sprite));
            row.Owner().AddComponent<ui::Button>();
        }
        // One tick before any timing, so that the work of a first tick stays out of both
        // benchmarks.
        world.Tick();
    }
};

void BM_BuildDrawList(benchmark::State& state) {
    BusyScreen screen;
    UiDrawList list;
    // Nothing ticks the world in this loop, so each pass builds the draw list of an unchanged
    // screen.
    for (auto _ : state) {
        screen.system.BuildDrawList(list, {1080, 1920});
        benchmark::DoNotOptimize(list.vertices.data());
    }
    // Four vertices make one quad. Both counters describe the last list built.
    state.counters["quads"] = static_cast<double>(list.vertices.size() / 4);
    state.counters["batches"] = static_cast<double>(list.batches.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_TickWithADrag(benchmark::State& state) {
    BusyScreen screen;
    // The touch goes down inside the list and gets a tick of its own, so the press is handled
    // before the first move. It is never lifted: each timed tick is one more move of the same
    // drag.
    screen.input.InjectTouchDown(0, {500, 800});
    screen.world.Tick();
    float y = 800;
    for (auto _ : state) {
        // 72 moves of 7 take the finger from 800 to 1304, then it jumps back to 800. It thus stays
        // within the scrolling view, which spans 200 to 1400.
        y = y > 1300 ? 800 : y + 7;
        screen.input.InjectTouchMove(0, {500, y});
        screen.world.Tick();
    }
}
BENCHMARK(BM_TickWithADrag)->Unit(benchmark::kMicrosecond);

}  // namespace
