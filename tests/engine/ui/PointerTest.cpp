/*
 * Checks which element hears a touch, when a press becomes a click or a drag, and in what order
 * canvases draw. Tests inject touches, directly or through Tap and Drag, and the world's ticks
 * turn them into events. Buttons write those events into a shared log that is compared whole, so
 * an extra or misplaced event fails as surely as a lacking one. The drawing tests build a draw
 * list and identify boxes by their vertices, four to a box.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

#include <string>
#include <vector>

using namespace qv;
using namespace qv::ui;
using namespace qv::ui::testing;

namespace {

struct PointerTest : InterfaceTest {
    std::vector<std::string> log;
    // Adds a button whose three events append "name.event" to the log, in the order they fire. The
    // handlers outlive this call, so they hold their own copy of the name and reach the log
    // through the fixture.
    Button& LoggedButton(GameObject& parent, const char* name, UiRect rect) {
        auto& b = Box(parent, name, rect).AddComponent<Button>();
        std::string n = name;
        b.onPress.Subscribe([this, n] { log.push_back(n + ".press"); });
        b.onRelease.Subscribe([this, n] { log.push_back(n + ".release"); });
        b.onClick.Subscribe([this, n] { log.push_back(n + ".click"); });
        return b;
    }
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(PointerTest, TopmostHitTakesThePressAndItsRelease) {
    Canvas& hud = MakeCanvas("Hud", UiLayer::HeadsUp);
    Canvas& popup = MakeCanvas("Popup", UiLayer::Popups);
    LoggedButton(hud.Owner(), "under", {0, 0, 500, 500});
    LoggedButton(hud.Owner(), "over", {100, 100, 100, 100});  // later sibling: drawn on top
    LoggedButton(popup.Owner(), "popup", {400, 400, 300, 300});

    // The point lies inside both "under" and "over", yet one button alone may log: a touch is not
    // passed on to what it covers.
    Tap({150, 150});
    EXPECT_EQ(log, (Log{"over.press", "over.release", "over.click"}));
    log.clear();
    Tap({450, 450});  // both canvases cover it: the higher sort order wins
    EXPECT_EQ(log, (Log{"popup.press", "popup.release", "popup.click"}));
    log.clear();
    // Pressed on one, released over another: the pressed one hears the release and nothing clicks.
    input.InjectTouchDown(0, {150, 150});
    world.Tick();
    // (450, 450) is inside "popup", which must stay silent because the touch began elsewhere.
    input.InjectTouchUp(0, {450, 450});
    world.Tick();
    EXPECT_EQ(log, (Log{"over.press", "over.release"}));
    log.clear();
    // Losing focus while held releases without a click.
    input.InjectTouchDown(0, {150, 150});
    world.Tick();
    input.InjectFocusLost();
    world.Tick();
    EXPECT_EQ(log, (Log{"over.press", "over.release"}));
}

TEST_F(PointerTest, TapShorterThanATickClicksOnce) {
    Canvas& hud = MakeCanvas("Hud", 0);
    LoggedButton(hud.Owner(), "b", {0, 0, 200, 200});
    input.InjectTouchDown(0, {50, 50});
    // Down and up both arrive before the first tick. They are spread over two: the first tick
    // reports the press, the second the release and click, and the third adds nothing.
    input.InjectTouchUp(0, {50, 50});
    input.InjectTouchDown(1, {500, 500});  // on nothing: gameplay's
    world.Tick();
    EXPECT_EQ(log, (Log{"b.press"}));
    // Asked between press and release, while the button still holds touch 0. Touch 1 fell outside
    // the 200-unit box, so the interface leaves it alone.
    EXPECT_TRUE(ui.TookTouch(0));
    EXPECT_FALSE(ui.TookTouch(1));
    world.Tick();
    EXPECT_EQ(log, (Log{"b.press", "b.release", "b.click"}));
    world.Tick();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(PointerTest, CanvasGroupsAndLayersDecideWhatIsHit) {
    Canvas& hud = MakeCanvas("Hud", UiLayer::HeadsUp);
    Canvas& cover = MakeCanvas("Cover", 0);
    cover.SetLayer(UiLayer::TransitionCover);
    // Fills the whole screen, but the cases below expect taps to reach the buttons all the same.
    Box(cover.Owner(), "cover", {0, 0, 1080, 1920});
    LoggedButton(hud.Owner(), "back", {0, 0, 400, 400});
    // Made without an image, so the panel has nothing of its own to hit; "front" exactly covers
    // "back", and the group's settings alone decide between them.
    GameObject& panel = Box(hud.Owner(), "panel", {0, 0, 1080, 1920}, false);
    auto& group = panel.AddComponent<CanvasGroup>();
    LoggedButton(panel, "front", {0, 0, 400, 400});

    struct Case {
        const char* name;
        bool blocks, interactable;
        Log expected;
    };
    // The two flags differ in what happens to the button below: a group that is not interactable
    // still swallows the touch, so "back" hears nothing either, while one that does not block lets
    // "back" have it.
    const Case cases[] = {
        {"open group", true, true, {"front.press", "front.release", "front.click"}},
        {"not interactable: takes the touch, says nothing", true, false, {}},
        {"lets touches through to what is below", false, true, {"back.press", "back.release", "back.click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        group.SetBlocksRaycasts(c.blocks);
        group.SetInteractable(c.interactable);
        log.clear();
        Tap({100, 100});
        EXPECT_EQ(log, c.expected);
    }
    // Alpha passes down, and a group with IgnoreParentGroups starts afresh.
    group.SetAlpha(0.5f);
    auto& inner = panel.Child(0).AddComponent<CanvasGroup>();
    inner.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::Resolve(panel.Child(0)).alpha, 0.25f);
    // The inner group never turned blocking off; the outer one's setting reaches down to it.
    EXPECT_FALSE(CanvasGroup::Resolve(panel.Child(0)).blocksRaycasts);
    inner.SetIgnoreParentGroups(true);
    // Only its own 0.5 is left, where 0.5 * 0.5 gave 0.25 before.
    EXPECT_FLOAT_EQ(CanvasGroup::Resolve(panel.Child(0)).alpha, 0.5f);
    EXPECT_TRUE(CanvasGroup::Resolve(panel.Child(0)).blocksRaycasts);
}

TEST_F(PointerTest, DragCancelsTheClickAndScrollsTheEnclosingView) {
    Canvas& canvas = MakeCanvas("Shop", 0);
    GameObject& viewport = Box(canvas.Owner(), "viewport", {0, 0, 1080, 1000});
    auto& scroll = viewport.AddComponent<ScrollRect>();
    scroll.SetDirections(false, true);
    // With inertia the content could glide on after the release, and the exact 300 measured below
    // would not hold.
    scroll.SetInertia(false);
    GameObject& content = Box(viewport, "content", {0, -2000, 1080, 3000}, false);  // top edge at the view's top
    scroll.SetContent(content.GetComponent<RectTransform>());
    // Sits at 600 to 800 on the canvas (2600 - 2000), so drags that start at y 700 press it first.
    LoggedButton(content, "item", {0, 2600, 1080, 200});
    std::vector<std::string> drags;
    scroll.onBeginDrag.Subscribe([&](const PointerEvent&) { drags.push_back("begin"); });
    scroll.onEndDrag.Subscribe([&](const PointerEvent&) { drags.push_back("end"); });

    // A small wobble is still a click.
    Drag({500, 700}, {510, 705}, 2);
    EXPECT_EQ(log, (Log{"item.press", "item.release", "item.click"}));
    EXPECT_TRUE(drags.empty());
    log.clear();

    float before = content.GetComponent<RectTransform>()->AnchoredPosition().y;
    // The button under the finger loses its click but still gets its release, so it is not left
    // pressed, while the enclosing view takes over the drag.
    Drag({500, 700}, {500, 1000}, 6);
    EXPECT_EQ(log, (Log{"item.press", "item.release"}));
    EXPECT_EQ(drags, (std::vector<std::string>{"begin", "end"}));
    // The content follows the finger from where it went down.
    EXPECT_NEAR(content.GetComponent<RectTransform>()->AnchoredPosition().y - before, 300, 0.01f);
    // Position 1 is the top and 0 the bottom: with 2000 units to scroll, moving 300 leaves 0.85.
    EXPECT_GT(scroll.NormalizedPosition().y, 0.0f);
}

TEST_F(PointerTest, ScrollViewSpringsBackFromPastItsEdge) {
    Canvas& canvas = MakeCanvas("List", 0);
    GameObject& viewport = Box(canvas.Owner(), "viewport", {0, 0, 1080, 1000});
    auto& scroll = viewport.AddComponent<ScrollRect>();
    scroll.SetDirections(false, true);
    // Content of 2000 in a view of 1000 may rest between y -1000, showing its top, and y 0,
    // showing its bottom.
    GameObject& content = Box(viewport, "content", {0, -1000, 1080, 2000}, false);
    auto& crt = *content.GetComponent<RectTransform>();
    scroll.SetContent(&crt);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1.0f);  // at the top

    Drag({500, 500}, {500, 200}, 5);  // pulls down, past the top edge
    EXPECT_LT(scroll.Overshoot().y, 0);
    EXPECT_GT(crt.AnchoredPosition().y, -1000 - 300);  // rubber band: less than the finger moved
    // Nothing touches the view during these ticks; the spring alone brings the content back to its
    // edge.
    for (int i = 0; i < 60; ++i) world.Tick();
    EXPECT_NEAR(crt.AnchoredPosition().y, -1000, 0.05f);

    // Starting the flick from the bottom gives the content 1000 units of room downwards, so no
    // edge or spring disturbs the speed measured below.
    scroll.SetNormalizedPosition({0, 0});
    EXPECT_NEAR(crt.AnchoredPosition().y, 0, 1e-3f);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 1e-5f);
    // A flick keeps going after the release and slows down.
    Drag({500, 500}, {500, 200}, 3);
    float speed = scroll.Velocity().y;
    EXPECT_LT(speed, 0);
    float y = crt.AnchoredPosition().y;
    world.Tick();
    EXPECT_LT(crt.AnchoredPosition().y, y);
    // The speed is negative, so slowing down means a greater value, nearer to zero.
    EXPECT_GT(scroll.Velocity().y, speed);
}

TEST_F(PointerTest, NestedCanvasDrawsAndIsHitByItsOwnOrder) {
    Canvas& hud = MakeCanvas("Hud", UiLayer::HeadsUp);
    Canvas& popup = MakeCanvas("Popup", UiLayer::Popup(0));
    GameObject& holder = Box(hud.Owner(), "holder", {0, 0, 1080, 1920}, false);
    // The holder sits inside the HUD, which is below the popup. If it took its parent's order, the
    // popup would get the tap.
    holder.AddComponent<Canvas>().SetSortOrder(UiLayer::GemsBalance);  // the counter stays above popups
    LoggedButton(holder, "gems", {0, 0, 300, 300});
    LoggedButton(popup.Owner(), "popup", {0, 0, 1080, 1920});
    Tap({100, 100});
    EXPECT_EQ(log, (Log{"gems.press", "gems.release", "gems.click"}));

    UiDrawList list;
    ui.BuildDrawList(list, {1080, 1920});
    // Vertices 0 to 3 belong to the popup and 4 to 7 to the counter; number 6 is the corner
    // opposite the counter's first.
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.vertices[0].position, Vec2(0, 0));     // the popup first
    EXPECT_EQ(list.vertices[6].position, Vec2(300, 300));  // the counter on top
    EXPECT_EQ(ui.Canvases().size(), 2u);                    // top-level ones only
}

// Backdrops over the whole screen add up what they hide of the world behind; a plain image, or a backdrop
// that leaves part of the screen bare, hides nothing.
TEST_F(PointerTest, FullScreenBackdropsAddUpWhatTheyHideOfTheWorld) {
    Canvas& popup = MakeCanvas("Popup", UiLayer::Popup(0));
    auto& dim = *Box(popup.Owner(), "dim", {0, 0, 1080, 1920}).GetComponent<ui::Image>();
    dim.SetColor({0, 0, 0, 0.5f});
    UiDrawList list;
    // The same list is filled again and again here; the cover is worked out anew on each build and
    // does not pile up.
    ui.BuildDrawList(list, {1080, 1920});
    EXPECT_EQ(list.worldCover, 0);
    dim.SetBackdrop(true);
    ui.BuildDrawList(list, {1080, 1920});
    EXPECT_FLOAT_EQ(list.worldCover, 0.5f);

    Canvas& over = MakeCanvas("Over", UiLayer::Popup(1));
    over.Owner().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& second = Box(over.Owner(), "dim", {0, 0, 1080, 1920});
    second.GetComponent<ui::Image>()->SetBackdrop(true);
    ui.BuildDrawList(list, {1080, 1920});
    // The second backdrop's 0.5 comes from its group's alpha, not its colour: 1 - 0.5 * 0.5 =
    // 0.75.
    EXPECT_FLOAT_EQ(list.worldCover, 0.75f);  // lets through half of a half

    // A bare strip 10 units high at the bottom is enough to drop this backdrop's share entirely,
    // not in proportion.
    second.GetComponent<RectTransform>()->SetAnchoredPosition({0, 10});
    ui.BuildDrawList(list, {1080, 1920});
    EXPECT_FLOAT_EQ(list.worldCover, 0.5f);
}

// Canvases of one order draw in the order of the hierarchy, whatever order they were switched on in.
TEST_F(PointerTest, CanvasesOfOneOrderDrawInHierarchyOrder) {
    Canvas& first = MakeCanvas("First", UiLayer::Popup(0));
    Canvas& second = MakeCanvas("Second", UiLayer::Popup(0));
    Canvas& below = MakeCanvas("Below", UiLayer::HeadsUp);
    Box(first.Owner(), "a", {0, 0, 100, 100});
    Box(second.Owner(), "b", {200, 0, 100, 100});
    Box(below.Owner(), "c", {400, 0, 100, 100});
    // Switching "first" off and on makes it the later arrival of the two popups, and "below" the
    // latest of all, so an order of arrival would show up as a different sequence.
    first.Owner().SetActive(false);
    first.Owner().SetActive(true);
    below.SetEnabled(false);
    below.SetEnabled(true);

    UiDrawList list;
    ui.BuildDrawList(list, {1080, 1920});
    ASSERT_EQ(list.vertices.size(), 12u);
    // Each box starts at its own x, so the first vertex of each group of four tells which box was
    // drawn.
    EXPECT_EQ(list.vertices[0].position.x, 400);  // the lower order first
    EXPECT_EQ(list.vertices[4].position.x, 0);
    EXPECT_EQ(list.vertices[8].position.x, 200);

    second.SetEnabled(false);
    ui.BuildDrawList(list, {1080, 1920});
    EXPECT_EQ(list.vertices.size(), 8u);
    // A disabled canvas leaves the list of canvases as well as the picture.
    EXPECT_EQ(ui.Canvases().size(), 2u);
}
