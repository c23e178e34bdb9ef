#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/components/CountDownTimer.h"
#include "framework/components/SnapScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zelmo;

namespace {

/// A 1000 x 500 viewport with a pager over three pages and three dots; nothing set up until a tick.
struct Pager {
    qv::World world;
    qv::GameObject& viewport = world.CreateObject("Viewport");
    qv::ui::RectTransform& viewRect = viewport.AddComponent<qv::ui::RectTransform>();
    qv::ui::ScrollRect& scroll = viewport.AddComponent<qv::ui::ScrollRect>();
    qv::ui::RectTransform& content = viewport.CreateChild("Content").AddComponent<qv::ui::RectTransform>();
    SnapScrollRect& pager = viewport.AddComponent<SnapScrollRect>();
    std::vector<PageToggle*> dots;
    std::vector<std::string> events;

    explicit Pager(bool wrap, int pages = 3) {
        viewRect.SetSizeDelta({1000, 500});
        scroll.SetContent(&content);
        std::vector<qv::ui::RectTransform*> rects;
        for (int i = 0; i < pages; ++i) {
            rects.push_back(&content.Owner().CreateChild("Page").AddComponent<qv::ui::RectTransform>());
            dots.push_back(&viewport.CreateChild("Dot").AddComponent<PageToggle>());
        }
        pager.SetScrollRect(scroll);
        pager.SetPages(rects);
        pager.SetToggles(dots);
        pager.SetInfinitelyScroll(wrap);
        pager.OnPanelChanged.AddListener({&viewport, [this] { events.push_back("changed"); }});
        pager.OnPanelChanging.AddListener({&viewport, [this] { events.push_back("changing"); }});
        pager.OnPanelSelected.AddListener({&viewport, [this] { events.push_back("selected"); }});
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    /// A drag that moved the content by dx and was released with a scroll speed of vx.
    void Swipe(float dx, float vx) {
        qv::ui::PointerEvent e;
        pager.OnBeginDrag(e);
        content.SetAnchoredPosition(content.AnchoredPosition() + qv::Vec2(dx, 0));
        scroll.SetVelocity({vx, 0});
        pager.OnEndDrag(e);
    }
    int Settle() {
        Ticks(120);
        return pager.CurrentPanel;
    }
};

TEST(SnapScrollRect, SetupLaysOutPagesAndStartsOnTheStartingPage) {
    Pager p(false);
    p.pager.SetStartingPanel(7);  // clamped to the last page
    p.Ticks(1);
    ASSERT_TRUE(p.pager.IsSetUp());
    EXPECT_EQ(p.content.SizeDelta(), qv::Vec2(3000, 500));
    EXPECT_EQ(p.pager.CurrentPanel, 2);
    EXPECT_NEAR(p.pager.DisplacementFromCenter(2).x, 0, 1e-3f);
    EXPECT_NEAR(p.pager.DisplacementFromCenter(1).x, -1000, 1e-3f);
    EXPECT_TRUE(p.dots[2]->IsOn());
    EXPECT_FALSE(p.dots[2]->Interactable());
    EXPECT_TRUE(p.dots[0]->Interactable());
    EXPECT_FALSE(p.scroll.Velocity().y != 0);
}

TEST(SnapScrollRect, APageChosenBeforeTheFirstActivationSurvivesTheSetup) {
    Pager p(false);
    p.pager.GoToPanel(2);  // the same frame that activates the list
    p.Ticks(1);
    EXPECT_EQ(p.pager.TargetPanel, 2);
    EXPECT_EQ(p.Settle(), 2);
    EXPECT_TRUE(p.dots[2]->IsOn());
    EXPECT_FALSE(p.dots[0]->IsOn());
}

TEST(SnapScrollRect, SnappingRaisesChangingEveryTickThenChangedOnce) {
    Pager p(false);
    p.Ticks(1);
    p.events.clear();
    p.pager.GoToPanel(1);
    p.Ticks(120);
    ASSERT_GE(p.events.size(), 3u);
    EXPECT_EQ(p.events.front(), "selected");
    EXPECT_EQ(p.events.back(), "changed");
    EXPECT_EQ(std::count(p.events.begin(), p.events.end(), "changed"), 1);
    EXPECT_GT(std::count(p.events.begin(), p.events.end(), "changing"), 3);
    EXPECT_NEAR(p.pager.DisplacementFromCenter(1).x, 0, 1);
}

TEST(SnapScrollRect, SwipesTurnOnePageOrWrap) {
    struct Case {
        bool wrap;
        int start;
        float dx, vx;
        int expected;
        const char* what;
    } cases[] = {
        {false, 2, -100, -800, 2, "a swipe left on the last page stays there"},
        {true, 2, -100, -800, 0, "with wrapping it goes round to the first"},
        {false, 0, -100, -800, 1, "a short flick left turns one page"},
        {false, 1, 100, 800, 0, "a short flick right turns back one page"},
        {false, 1, -600, 800, 1, "a flick back beats a page past the centre"},
        {false, 1, -600, -800, 2, "half-way with the flick carrying on: the nearer page"},
        {false, 1, 400, 0, 1, "a slow drag right, no direction in its favour: the nearer page"},
    };
    for (const auto& c : cases) {
        Pager p(c.wrap);
        p.pager.SetStartingPanel(c.start);
        p.Ticks(1);
        p.Swipe(c.dx, c.vx);
        EXPECT_EQ(p.Settle(), c.expected) << c.what;
    }
}

TEST(SnapScrollRect, ChoosingAPageWhoseDotIsOffSelectsTwice) {
    Pager p(false);
    p.Ticks(1);
    p.events.clear();
    p.pager.GoToPanel(1);
    EXPECT_EQ(std::count(p.events.begin(), p.events.end(), "selected"), 2);
    p.events.clear();
    p.dots[0]->OnPointerClick({});  // a tap on a dot goes to its page
    EXPECT_EQ(p.pager.TargetPanel, 0);
    p.pager.GoToPanel(9);  // past the end: the last page
    EXPECT_EQ(p.Settle(), 2);
}

TEST(SnapScrollRect, AFrozenClockLeavesTheListUsable) {
    Pager p(true);
    p.Ticks(1);
    p.world.GetClock().SetScale(0);
    p.pager.GoToPanel(1);
    p.Ticks(5);
    EXPECT_EQ(p.pager.CurrentPanel, 0);  // no time, no snapping
    p.world.GetClock().SetScale(1);
    EXPECT_EQ(p.Settle(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isfinite(p.pager.DisplacementFromCenter(i).x));
}

TEST(CountDownTimer, FormatsMinutesThenHoursAndWritesOnChange) {
    struct Case {
        int64_t seconds;
        const char* text;
    } cases[] = {{59, "00m:59s"},          {3599, "59m:59s"},      {3600, "01h:00m:00s"},
                 {360000, "100h:00m:00s"}, {-5, "00m:00s"},        {61, "01m:01s"}};
    for (auto c : cases) EXPECT_EQ(CountDownTimer::Format(c.seconds), c.text) << c.seconds;

    qv::World world;
    auto& object = world.CreateObject("Label");
    auto& text = object.AddComponent<qv::ui::Text>();
    text.SetText("placeholder");
    auto& timer = object.AddComponent<CountDownTimer>();
    timer.SetText(&text);
    timer.SetTime(-3);  // the first call always writes: no placeholder survives it
    EXPECT_EQ(text.GetText(), "00m:00s");
    timer.SetTime(3600);
    EXPECT_EQ(text.GetText(), "01h:00m:00s");
    text.SetText("untouched");
    timer.SetTime(3600);
    EXPECT_EQ(text.GetText(), "untouched");
    timer.SetTime(3599);
    EXPECT_EQ(text.GetText(), "59m:59s");
}

}  // namespace
