#pragma once
// The heads-up display in one call, and the templates it lends to settings.
//
//     Game::RegisterHudTemplates(catalog);                       // before settings.ResolveTemplates(catalog)
//     Game::HudViews hud = Game::BuildHudViews(scene, canvasView.Owner());
//
// Where each widget sits, at 1080 x 1920 and inside the safe area:
//   counters      top left, a column below the level ribbon, sliding in from the left edge in the run
//   power bar     right edge, middle, with its "TAP!" hint, after a won battle
//   multiplier    upper middle, over the walls, in the finale
//   gems balance  top right, between levels; its own canvas over the popups, so won gems land on it
//   flying gems   a canvas over the balance
//   transition    a full-screen cover over everything but the loader, taking no touches
//
// Controllers to bind, as single controllers, in this order: TransitionController, GemsBalanceController,
// RewardsAnimationController, BallsCounterController, EnergyCounterController, KeysCounterController,
// GemsCounterController, CountersLayoutController, PowerBarController, MultiplierCounterController.
// HealthBarController is bound for many instances, created by each monster controller.
#include "game/foundation/settings/TemplateCatalog.h"
#include "game/ui/hud/CounterViews.h"
#include "game/ui/hud/GemsBalanceViews.h"
#include "game/ui/hud/MultiplierCounterView.h"
#include "game/ui/hud/PowerBarView.h"
#include "game/ui/hud/TransitionView.h"

namespace qv {
class GameObject;
class Scene;
}  // namespace qv

namespace Game {

struct HudViews {
    CountersLayoutView* Counters = nullptr;
    PowerBarView* PowerBar = nullptr;
    MultiplierCounterView* Multiplier = nullptr;
    GemsBalanceView* GemsBalance = nullptr;
    RewardsAnimationView* FlyingGems = nullptr;
    TransitionView* Transition = nullptr;
};

/// The run's widgets go under `headsUp` (the heads-up canvas, or an element filling it); the balance, the
/// flying gems and the cover on canvases of their own, children of `headsUp` too so they share its scene.
HudViews BuildHudViews(qv::Scene& scene, qv::GameObject& headsUp);

/// "RewardParticle" and "HealthBar", the templates the rewards and health bars settings name.
void RegisterHudTemplates(TemplateCatalog& catalog);

}  // namespace Game
