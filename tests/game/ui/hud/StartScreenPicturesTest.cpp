// The screen before the start tap as a player sees it: level ribbon and progress bar with the special
// levels' badges, the corner buttons, the squad upgrade, the swinging hand and the gems balance, each clear
// of the others. The picture goes to the test's temporary folder, or $QV_SHOT_DIR.
#include "engine/scene/GameObject.h"
#include "game/foundation/components/UiKit.h"
#include "game/ui/buttons/HeadsUpButtonsLayout.h"
#include "game/ui/buttons/UpgradeButtonLayout.h"
#include "game/ui/hud/HudLayout.h"
#include "game/ui/hud/LevelProgressLayout.h"
#include "game/ui/popups/CanvasLayout.h"
#include "game/ui/tutorial/TutorialView.h"
#include "tests/game/foundation/ShotFixture.h"

#include <gmock/gmock.h>

namespace Game::test::hud {
namespace {

struct StartScreenPicturesTest : foundation::ShotFixture {};

TEST_F(StartScreenPicturesTest, EveryWidgetBeforeTheStartTapStandsApart) {
    qv::ui::SpriteLibrary& sprites = UiKit::Sprites();
    CanvasView& canvas = BuildCanvasView(world.ActiveScene(), nullptr);
    HudViews hud = BuildHudViews(world.ActiveScene(), canvas.Owner());
    hud.Transition->Owner().SetActive(false);
    hud.GemsBalance->ShowImmediately();
    hud.GemsBalance->SetValue(1250);
    UpgradeButtonView& upgrade = BuildUpgradeButtonView(world.ActiveScene(), &canvas.Owner(), sprites);
    upgrade.ShowImmediately();
    upgrade.SetMultiplier(1.6f);
    upgrade.SetPrice("180");
    upgrade.SetCounter(2);
    LevelViews level = BuildLevelViews(canvas.Owner(), sprites, 5);
    level.Number->ShowImmediately();
    level.Number->SetText("Level 12");
    level.Progress->ShowImmediately();
    // Levels 10 to 14: a boss, the current regular one, a bonus and a gym level ahead.
    const struct {
        const char* sprite;
        int number;
    } points[] = {{"point_regular", 10}, {"point_boss", 0}, {"point_regular_current", 12}, {"point_bonus", 0}, {"point_gym", 0}};
    for (int i = 0; i < 5; ++i) {
        LevelsProgressPointView& point = level.Progress->GetPoint(i);
        point.SetSprite(level.Progress->Sprite(points[i].sprite));
        point.SetPassedState(i <= 2);
        point.SetNumber(points[i].number);
        point.SetBossTextEnabled(i == 1);
    }
    HeadsUpButtons buttons = BuildHeadsUpButtons(canvas.Owner(), sprites);
    for (HeadsUpButtonView* view : std::initializer_list<HeadsUpButtonView*>{buttons.Settings, buttons.Monsters, buttons.NoAds})
        view->ShowImmediately();
    buttons.Monsters->SetCounter(3);
    buttons.Column->RedrawLayout();
    TutorialView& hints = BuildTutorialView(canvas.Owner(), sprites);
    hints.Owner().SetActive(true);
    hints.Show(TutorialType::Moving);
    hints.SetAlpha(1);
    Ticks(2);

    Shoot("start_screen.png");
    std::vector<std::pair<const char*, qv::UiRect>> rects;
    auto add = [&](const char* name, qv::GameObject& object) {
        rects.emplace_back(name, object.GetComponent<qv::ui::RectTransform>()->CanvasRect());
    };
    add("settings", buttons.Settings->Owner());
    add("monsters", buttons.Monsters->Owner());
    add("no ads", buttons.NoAds->Owner());
    add("ribbon", level.Number->Owner());
    add("bar", level.Progress->Owner());
    add("balance", hud.GemsBalance->Owner());
    add("upgrade", upgrade.Owner());
    add("hand", *hints.Owner().Find("Moving"));
    add("prompt", *canvas.Owner().Find("StartTap/Prompt"));
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const qv::UiRect overlap = qv::ui::RectIntersect(rects[i].second, rects[j].second);
            EXPECT_FALSE(overlap.width > 0 && overlap.height > 0) << rects[j].first << " and " << rects[i].first << " overlap";
        }
}

}  // namespace
}  // namespace Game::test::hud
