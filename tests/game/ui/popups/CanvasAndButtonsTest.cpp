// The start tap, the click cues and the button rows, through the interface as a finger uses them.
#include "game/ui/buttons/ButtonsFeedbackController.h"
#include "game/ui/buttons/ButtonsLayoutController.h"
#include "game/ui/popups/CanvasController.h"
#include "game/ui/popups/CanvasLayout.h"
#include "game/ui/popups/PopupKit.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

namespace Game::test::popups {
namespace {

struct CanvasAndButtonsTest : PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        Start(
            [this](qv::GameObject& root) {
                canvas = &BuildCanvasView(*scene, &root);
                // A row of three buttons, 100 wide, in a 500-wide strip; the third is not listed.
                auto& strip = PopupKit::Element(canvas->Owner(), "Row", {0.5f, 1}, {500, 150}, {0, -100});
                for (const char* name : {"A", "B", "C"}) {
                    // The anchored x that X reads is the button's left edge within the strip,
                    // which the row test counts on: 90 for the first button of a full row.
                    auto& rect = PopupKit::Element(strip.Owner(), name, {0, 0.5f}, {100, 100}, {0, 0}, {0, 0.5f});
                    rect.Owner().AddComponent<qv::ui::Image>();
                    rect.Owner().AddComponent<SimpleButton>();
                    row.push_back(&rect);
                    layoutButtons.push_back(&rect.Owner().AddComponent<LayoutButton>());
                }
                auto& layout = strip.Owner().AddComponent<SimpleLayout>();
                layout.SetSpacing(10);
                layout.SetChildren(row);
                // The layout places all three children, but the view is given just the first two
                // buttons, so only A and B cause a redraw when they show or hide.
                strip.Owner().AddComponent<ButtonsLayoutView>().SetParts(&layout, {layoutButtons[0], layoutButtons[1]});
            },
            [](Zelmo::testing::TestContext& c) {
                c.BindFromHierarchy<CanvasView>();
                c.BindListFromHierarchy<SimpleButton>();
                c.BindListFromHierarchy<ButtonsLayoutView>();
                c.BindController<CanvasController>();
                c.BindController<ButtonsFeedbackController>();
                c.BindController<ButtonsLayoutController>();
            });
    }
    float X(int i) const { return row[i]->AnchoredPosition().x; }
    SimpleButton& StartButton() const { return *canvas->StartButton(); }
    long Count(const char* entry) const { return std::count(journal.entries.begin(), journal.entries.end(), entry); }

    CanvasView* canvas = nullptr;
    std::vector<qv::ui::RectTransform*> row;
    std::vector<LayoutButton*> layoutButtons;
};

TEST_F(CanvasAndButtonsTest, TheStartTapFiresOnTouchDownWhileALevelWaits) {
    const qv::Vec2 middle{540, 960};
    input.InjectTouchDown(0, middle);
    Ticks(1);
    EXPECT_EQ(Count("CanvasPressed"), 1);  // held, not yet lifted
    // Dragging 300 away before lifting shows that the press has already fired and that the release
    // adds no second one.
    input.InjectTouchMove(0, middle + qv::Vec2(300, 0));
    input.InjectTouchUp(0, middle + qv::Vec2(300, 0));
    Ticks(2);
    EXPECT_EQ(Count("CanvasPressed"), 1);

    // Once the level runs, the start button is gone and the same touch must leave the count at 1.
    eventJournal->DispatchEvent(LevelEvents::Started);
    EXPECT_FALSE(StartButton().Owner().ActiveSelf());
    input.InjectTouchDown(0, middle);
    input.InjectTouchUp(0, middle);
    Ticks(2);
    EXPECT_EQ(Count("CanvasPressed"), 1);

    for (auto* event : {&LevelEvents::Loaded, &LevelEvents::Restart}) {
        // Hidden again for each event, so Loaded and Restart must each bring the button back by
        // themselves.
        eventJournal->DispatchEvent(LevelEvents::Started);
        eventJournal->DispatchEvent(*event);
        EXPECT_TRUE(StartButton().Owner().ActiveSelf());
    }
    StartButton().IsInteractable = false;
    Tap(StartButton());
    // Restored before the next line, so the second tap is stopped by the enabled flag alone.
    StartButton().IsInteractable = true;
    StartButton().SetIsEnabled(false);
    Tap(StartButton());
    EXPECT_EQ(Count("CanvasPressed"), 1);
}

TEST_F(CanvasAndButtonsTest, EveryButtonBoundAtTheStartGivesAClickCueAndALaterOneNone) {
    Tap(*row[0]);
    Tap(*row[2]);
    EXPECT_EQ(Count("Click"), 2);
    // Built after Start, so it was not among the buttons bound from the hierarchy; its tap leaves
    // the count at 2.
    auto& late = PopupKit::Element(canvas->Owner(), "Late", {0.5f, 0.5f}, {200, 200}, {0, -500});
    late.Owner().AddComponent<qv::ui::Image>();
    late.Owner().AddComponent<SimpleButton>();
    Tap(late);
    EXPECT_EQ(Count("Click"), 2);
}

TEST_F(CanvasAndButtonsTest, ARowClosesItsGapWhenAListedButtonHidesButNotForAnUnlistedOne) {
    // Three buttons and two gaps take 3 * 100 + 2 * 10 = 320, leaving 90 on each side; each next
    // button starts 110 further on.
    EXPECT_FLOAT_EQ(X(0), 90);  // laid out at initialisation: 320 of 500, centred
    EXPECT_FLOAT_EQ(X(1), 200);
    EXPECT_FLOAT_EQ(X(2), 310);
    row[0]->Owner().SetActive(false);
    // Two buttons and one gap take 210, so the row starts at (500 - 210) / 2 = 145.
    EXPECT_FLOAT_EQ(X(1), 145);
    EXPECT_FLOAT_EQ(X(2), 255);
    row[2]->Owner().SetActive(false);  // not listed: no redraw
    // A redraw here would have centred B alone at 200; staying at 145 shows none happened.
    EXPECT_FLOAT_EQ(X(1), 145);
    // Toggling the listed B forces the redraw that hiding C did not: one visible button of 100
    // lands at (500 - 100) / 2 = 200.
    row[1]->Owner().SetActive(false);
    row[1]->Owner().SetActive(true);
    EXPECT_FLOAT_EQ(X(1), 200);
}

}  // namespace
}  // namespace Game::test::popups
