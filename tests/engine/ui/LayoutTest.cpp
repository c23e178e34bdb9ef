/*
 * Checks how layout components size and place boxes, and how a safe area shrinks an element. The
 * layout tests build a tree of boxes, run ui.Layout() by hand and then read canvas rectangles
 * back, so expectations hold only after that call. The safe area test ticks the world instead and
 * reads its result in screen pixels.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace qv;
using namespace qv::ui;
using namespace qv::ui::testing;

TEST_F(InterfaceTest, ColumnWithFitterGrowsWithItsChildren) {
    Canvas& canvas = MakeCanvas("Popup", 0);
    // The starting height of 10 is there to be replaced: the fitter owns the height, while the
    // width of 600 stays as given.
    GameObject& column = Box(canvas.Owner(), "column", {100, 100, 600, 10});
    auto& group = column.AddComponent<LayoutGroup>(LayoutGroup::Axis::Vertical);
    group.SetPadding({20, 20, 30, 10});
    group.SetSpacing(8);
    group.SetForceExpand(true, false);
    column.AddComponent<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::Unconstrained,
                                                    ContentSizeFitter::Fit::PreferredSize);
    GameObject& a = Box(column, "a", {0, 0, 100, 50});
    // The preferred 120 wins over the box's own height of 50; b has no such element, so its 70
    // counts as it is.
    a.AddComponent<LayoutElement>().SetPreferred({-1, 120});
    GameObject& b = Box(column, "b", {0, 0, 100, 70});
    GameObject& hidden = Box(column, "hidden", {0, 0, 100, 500});
    hidden.SetActive(false);
    GameObject& skipped = Box(column, "skipped", {0, 0, 100, 500});
    skipped.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    // Counting either 500-high box would add 508 with its spacing to the expected 238.
    ui.Layout();

    auto rect = [](GameObject& o) { return o.GetComponent<RectTransform>()->CanvasRect(); };
    EXPECT_FLOAT_EQ(rect(column).height, 30 + 120 + 8 + 70 + 10);
    // Bottom-left anchored column: its top stays where the fitter keeps the pivot (bottom).
    EXPECT_FLOAT_EQ(rect(column).y, 100);
    UiRect ra = rect(a), rb = rect(b);
    EXPECT_FLOAT_EQ(ra.x, 120);
    EXPECT_FLOAT_EQ(ra.width, 560);  // forced across the inner width
    // Children stack from the top down: a spans 188 to 308, b spans 110 to 180, which leaves the
    // bottom padding of 10 above the column's edge at 100.
    EXPECT_FLOAT_EQ(RectMax(ra).y, 100 + 238 - 30);
    EXPECT_FLOAT_EQ(ra.height, 120);
    EXPECT_FLOAT_EQ(RectMax(rb).y, ra.y - 8);
    EXPECT_FLOAT_EQ(rb.height, 70);

    // A row of a text and an icon sizes to the text's measure.
    GameObject& row = Box(canvas.Owner(), "row", {0, 0, 10, 10});
    row.AddComponent<LayoutGroup>(LayoutGroup::Axis::Horizontal).SetSpacing(10);
    row.AddComponent<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::PreferredSize,
                                                 ContentSizeFitter::Fit::PreferredSize);
    auto& label = Box(row, "label", {0, 0, 10, 10}, false).AddComponent<Text>();
    label.SetText("120");
    Box(row, "icon", {0, 0, 64, 64});
    // The row was built after the first pass, so it needs a pass of its own.
    ui.Layout();
    EXPECT_NEAR(rect(row).width, label.PreferredWidth() + 10 + 64, 1e-3f);
    EXPECT_NEAR(rect(row).height, std::max(64.0f, label.PreferredHeight()), 1e-3f);
}

TEST_F(InterfaceTest, SafeAreaInsetsTheElement) {
    ui.SetScreenSize({1080, 2340});
    ui.SetSafeArea({0, 60, 0, 120});
    Canvas& canvas = MakeCanvas("Hud", 0);
    // Starts at 1 by 1, so the 1080 by 2160 measured below can come only from the component.
    GameObject& safe = Box(canvas.Owner(), "safe", {0, 0, 1, 1}, false);
    safe.AddComponent<SafeArea>();
    world.Tick();
    UiRect r = safe.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(r.y, 60, 1e-3f);
    EXPECT_NEAR(r.y + r.height, 2340 - 120, 1e-3f);
    EXPECT_NEAR(r.width, 1080, 1e-3f);
}
