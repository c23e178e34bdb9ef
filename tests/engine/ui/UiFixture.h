#pragma once
// A world with an interface on a reference-sized screen, and helpers to build elements and touch them.
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace qv::ui::testing {

struct InterfaceTest : ::testing::Test {
    World world{1};
    Input input;
    UiSystem ui{world, input};

    Canvas& MakeCanvas(const char* name, int order) {
        auto& o = world.CreateObject(name);
        auto& c = o.AddComponent<Canvas>();
        c.SetSortOrder(order);
        o.AddComponent<RectTransform>();
        return c;
    }
    /// An element with a plain image, `rect` in its parent's space from the parent's bottom left.
    GameObject& Box(GameObject& parent, const char* name, UiRect rect, bool image = true) {
        auto& o = parent.CreateChild(name);
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({rect.width, rect.height});
        rt.SetAnchoredPosition({rect.x, rect.y});
        if (image) o.AddComponent<Image>();
        return o;
    }
    /// Touches down, ticks, touches up at the same point, ticks.
    void Tap(Vec2 p) {
        input.InjectTouchDown(0, p);
        input.InjectTouchUp(0, p);
        world.Tick();
        world.Tick();
    }
    void Drag(Vec2 from, Vec2 to, int steps) {
        input.InjectTouchDown(0, from);
        world.Tick();
        for (int i = 1; i <= steps; ++i) {
            input.InjectTouchMove(0, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            world.Tick();
        }
        input.InjectTouchUp(0, to);
        world.Tick();
    }
};

}  // namespace qv::ui::testing
