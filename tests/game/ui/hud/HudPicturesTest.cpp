// The heads-up display drawn as a player sees it in the finale: counters, power bar, multiplier badge,
// gems balance and a health bar. The picture goes to the test's temporary folder, or $QV_SHOT_DIR.
#include "game/ui/hud/HealthBarView.h"
#include "game/ui/hud/HudLayout.h"
#include "game/ui/popups/CanvasLayout.h"
#include "tests/game/foundation/ShotFixture.h"

#include "engine/scene/GameObject.h"

#include <gmock/gmock.h>

namespace Game::test::hud {
namespace {

struct HudPicturesTest : foundation::ShotFixture {};

TEST_F(HudPicturesTest, TheFinaleShowsEveryRunWidgetApartFromTheOthers) {
    CanvasView& canvas = BuildCanvasView(world.ActiveScene(), nullptr);
    canvas.HideButton();
    HudViews hud = BuildHudViews(world.ActiveScene(), canvas.Owner());
    hud.Transition->Owner().SetActive(false);
    hud.Counters->Owner().SetActive(true);
    const int values[] = {12, 3, 1, 145};
    for (size_t i = 0; i < hud.Counters->Counters().size(); ++i) {
        BaseCounterView& counter = *hud.Counters->Counters()[i];
        counter.SetValue(values[i]);
        counter.RectTransform()->SetAnchoredPosition({40, counter.RectTransform()->AnchoredPosition().y});
    }
    hud.PowerBar->ShowImmediately();
    hud.PowerBar->SetValue(0.65f);
    hud.Multiplier->ShowImmediately();
    hud.Multiplier->SetMultiplier(2.4f);
    hud.Multiplier->RotateRays(12);
    hud.GemsBalance->ShowImmediately();
    hud.GemsBalance->SetValue(12850);
    HealthBarView& bar = BuildHealthBarView(world.ActiveScene(), &canvas.HealthBarsLayer()->Owner());
    bar.SetWidth(100);
    bar.SetValue(0.6f, {1, 0.8f, 0.2f, 1});
    bar.RectTransform()->SetAnchoredPosition({0, -300});
    Ticks(2);

    const qv::Image shot = Shoot("hud_finale.png");
    // The badge's gold type in the upper middle (a little right, clear of the counters), and the bar's yellow fill low on the right.
    const float badgeX = 540 + hud.Multiplier->Owner().GetComponent<qv::ui::RectTransform>()->AnchoredPosition().x;
    const qv::Vec3 badge = Pixel(shot, static_cast<int>(badgeX / 1080 * kScreen.x), static_cast<int>(520.0f / 1920 * kScreen.y));
    EXPECT_GT(badge.r, badge.b + 60);
    // Every widget's rectangle stays clear of the others'.
    std::vector<qv::UiRect> rects;
    for (BaseCounterView* counter : hud.Counters->Counters()) rects.push_back(counter->RectTransform()->CanvasRect());
    for (qv::GameObject* object : {&hud.PowerBar->Owner(), &hud.Multiplier->Owner(), &hud.GemsBalance->Owner()})
        rects.push_back(object->GetComponent<qv::ui::RectTransform>()->CanvasRect());
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const qv::UiRect overlap = qv::ui::RectIntersect(rects[i], rects[j]);
            EXPECT_FALSE(overlap.width > 0 && overlap.height > 0) << "widgets " << j << " and " << i << " overlap";
        }
}

}  // namespace
}  // namespace Game::test::hud
