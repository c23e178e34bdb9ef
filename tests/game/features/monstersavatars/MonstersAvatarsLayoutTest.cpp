// The avatars' row drawn over the heads-up display of a gym level, beside the level ribbon it shares the top
// of the screen with.
#include "game/features/monstersavatars/MonstersAvatarsLayout.h"
#include "game/features/monstersavatars/MonsterAvatarView.h"
#include "game/foundation/components/UiKit.h"
#include "game/ui/hud/LevelProgressLayout.h"
#include "game/ui/popups/CanvasLayout.h"
#include "tests/game/foundation/ShotFixture.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace Game::test::avatars {
namespace {

// Adds nothing to the base; it gives these tests a suite name of their own.
struct MonstersAvatarsLayoutTest : foundation::ShotFixture {};

TEST_F(MonstersAvatarsLayoutTest, AFullRowStaysClearOfTheLevelRibbon) {
    CanvasView& canvas = BuildCanvasView(world.ActiveScene(), nullptr);
    canvas.HideButton();
    LevelViews level = BuildLevelViews(canvas.Owner(), UiKit::Sprites(), 5);
    // The ribbon is switched on and given text so that the row is tested beside a visible level
    // label.
    level.Number->Owner().SetActive(true);
    level.Number->SetText("Level 12");
    MonstersAvatarsLayoutView& row = BuildMonstersAvatarsViews(canvas.Owner());
    row.Owner().SetActive(true);
    std::vector<MonsterAvatarView*> avatars = row.Owner().GetComponentsInChildren<MonsterAvatarView>(true);
    ASSERT_EQ(avatars.size(), 3u);
    // Every avatar is shown before the row is laid out again, so the check covers the full row of
    // three.
    for (MonsterAvatarView* avatar : avatars) avatar->ShowImmediately();
    row.RedrawLayout();
    // Lets the layout run before the picture is taken and the rectangles are read.
    Ticks(2);
    Shoot("avatars_row.png");

    const qv::UiRect ribbon = level.Number->Owner().GetComponent<qv::ui::RectTransform>()->CanvasRect();
    for (size_t i = 0; i < avatars.size(); ++i) {
        const qv::UiRect rect = avatars[i]->Owner().GetComponent<qv::ui::RectTransform>()->CanvasRect();
        const qv::UiRect overlap = qv::ui::RectIntersect(rect, ribbon);
        // Both sides must be positive for a real overlap. Rectangles that only share an edge have
        // an intersection of zero width or height and pass.
        EXPECT_FALSE(overlap.width > 0 && overlap.height > 0) << "avatar " << i << " sits under the level ribbon";
    }
}

}  // namespace
}  // namespace Game::test::avatars
