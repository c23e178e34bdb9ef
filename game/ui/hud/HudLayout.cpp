/*
 * Assembles the heads-up widgets under one canvas and returns pointers to their views, and
 * registers the builders that settings refer to by name.
 */
#include "game/ui/hud/HudLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/SafeArea.h"
#include "game/foundation/components/UiKit.h"
#include "game/ui/hud/HealthBarView.h"

namespace Game {

HudViews BuildHudViews(qv::Scene& scene, qv::GameObject& headsUp) {
    auto& run = UiKit::Stretch(headsUp, "HeadsUp");
    run.Owner().AddComponent<qv::ui::SafeArea>();
    HudViews views;
    views.Counters = &BuildCountersLayoutView(run.Owner());
    views.PowerBar = &BuildPowerBarView(run.Owner());
    views.Multiplier = &BuildMultiplierCounterView(run.Owner());
    // These three take `headsUp` rather than `run`, so they are not laid out within the safe area
    // element.
    views.GemsBalance = &BuildGemsBalanceView(scene, &headsUp);
    views.FlyingGems = &BuildRewardsAnimationView(scene, &headsUp);
    views.Transition = &BuildTransitionView(scene, &headsUp);
    return views;
}

void RegisterHudTemplates(TemplateCatalog& catalog) {
    catalog.Add<RewardParticleView>("RewardParticle", &BuildRewardParticle);
    catalog.Add<HealthBarView>("HealthBar", &BuildHealthBarView);
}

}  // namespace Game
