/*
 * Builds three separate pieces: the balance panel, the canvas for flying gems and a single gem
 * particle. Each view component is added to the object whose RectTransform or position it later
 * reads, so moving one to another object changes the points it reports.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiLayer.h"
#include "game/foundation/components/UiKit.h"
#include "game/ui/hud/GemsBalanceViews.h"

namespace Game {

GemsBalanceView& BuildGemsBalanceView(qv::Scene& scene, qv::GameObject* parent) {
    using namespace UiKit;
    // A canvas of its own, over the popups: the win popup's gems land on it while the popup is open.
    qv::ui::Canvas& canvas = MakeCanvas(scene, "GemsBalance", qv::ui::UiLayer::GemsBalance, parent);
    // The canvas lies over the popups, so it must let touches through to their buttons.
    canvas.SetTakesHits(false);
    auto& safe = Stretch(canvas.Owner(), "Safe");
    safe.Owner().AddComponent<qv::ui::SafeArea>();

    auto& root = Element(safe.Owner(), "Balance", {1, 1}, {1, 1}, {330, 110}, {-36, -56});
    // The pivot is on the right edge, so when FitPanel widens the panel it grows to the left and
    // the right edge stays in place.
    auto& panel = Picture(root.Owner(), "Panel", "balance_back", {1, 0.5f}, {1, 0.5f}, {330, 104}, {0, 0});
    auto& icon = Picture(panel.Owner(), "Icon", "icon_gem", {0, 0.5f}, {0.5f, 0.5f}, {124, 124}, {6, 4});
    auto& value = Label(panel.Owner(), "Value", "0", 60, {230, 96}, {38, 2});
    // A child of the icon, so the mark follows it when the panel changes width.
    auto& anchor = Element(icon.Owner(), "GemsAnchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0});
    anchor.Owner().AddComponent<GemsAnchorView>();

    auto& view = root.Owner().AddComponent<GemsBalanceView>();
    view.SetParts(&value, icon.Owner().GetComponent<qv::ui::RectTransform>(), panel.Owner().GetComponent<qv::ui::RectTransform>());
    view.SetShowTween(&PopIn(root.Owner(), 0.25f));
    view.SetCanvasGroup(root.Owner().GetComponent<qv::ui::CanvasGroup>());
    // Starts hidden; the controller's Show brings it up.
    view.HideImmediately();
    return view;
}

RewardsAnimationView& BuildRewardsAnimationView(qv::Scene& scene, qv::GameObject* parent) {
    qv::ui::Canvas& canvas = UiKit::MakeCanvas(scene, "FlyingGems", qv::ui::UiLayer::FlyingGems, parent);
    canvas.SetTakesHits(false);
    canvas.Owner().GetComponent<qv::ui::RectTransform>()->Stretch();
    return canvas.Owner().AddComponent<RewardsAnimationView>();
}

RewardParticleView& BuildRewardParticle(qv::Scene& scene, qv::GameObject* parent) {
    qv::GameObject& root = parent ? parent->CreateChild("RewardParticle") : scene.CreateObject("RewardParticle");
    // RewardParticleView looks for the RectTransform on its own object and cannot be moved without
    // it.
    auto& rect = root.AddComponent<qv::ui::RectTransform>();
    rect.SetSizeDelta({84, 84});
    UiKit::Picture(root, "Gem", "icon_gem", {0.5f, 0.5f}, {0.5f, 0.5f}, {84, 84}, {0, 0});
    return root.AddComponent<RewardParticleView>();
}

}  // namespace Game
