/*
 * Assembles the upgrade button from code: the root with its canvas group, the button body, the
 * light, two plates, the badge and the hand. Each piece the view will drive is noted in a Parts
 * record as it is made, and the record is handed over in one call at the end, when the view also
 * subscribes to the button. The texts set here are placeholders until the controller refreshes the
 * view, and the optional pieces start switched off.
 */
#include "game/ui/buttons/UpgradeButtonLayout.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/animation/TweenImageAlpha.h"
#include "framework/animation/TweenScale.h"
#include "game/ui/popups/AmountRow.h"
#include "game/ui/popups/PopupKit.h"

namespace Game {

UpgradeButtonView& BuildUpgradeButtonView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites) {
    using namespace PopupKit;
    // Without a parent the button becomes an object of the scene itself.
    qv::GameObject& root = parent ? parent->CreateChild("UpgradeButton") : scene.CreateObject("UpgradeButton");
    auto& rect = root.AddComponent<qv::ui::RectTransform>();
    // Bottom right, above the banner and clear of the hero, who waits in the middle.
    rect.SetAnchors({1, 0}, {1, 0});
    // With the pivot in the same corner as the anchor, the position is the gap between the two
    // corners: the root spans 350 to 30 units left of the parent's right edge and 200 to 600 above
    // its bottom.
    rect.SetPivot({1, 0});
    rect.SetSizeDelta({320, 400});
    rect.SetAnchoredPosition({-30, 200});
    auto& group = root.AddComponent<qv::ui::CanvasGroup>();

    UpgradeButtonView::Parts parts;
    ButtonBody body = MakeButtonBody(root, "Button", sprites, "button_square_blue", {290, 300}, {0, 60}, {}, 0);
    auto& button = body.Rect->Owner().AddComponent<SimpleButton>();
    button.SetBackground(body.Background);
    parts.Button = &button;
    parts.ButtonImage = body.Background;
    parts.IconImage = &Picture(body.Rect->Owner(), "Icon", sprites, "icon_upgrade", {150, 150}, {0, 52});
    parts.LevelText = &Label(body.Rect->Owner(), "Multiplier", "X1.2", 76, {260, 100}, {0, -62});

    // The light: a glow that swells and fades over the button after an upgrade.
    auto& light = Picture(root, "Light", sprites, "glow", {420, 420}, {0, 60});
    // Fully transparent until the fade drives it, which starts at 0.9 and ends at 0.
    light.SetColor({1, 0.95f, 0.7f, 0});
    auto& swell = light.Owner().AddComponent<Zelmo::TweenScale>();
    swell.SetTarget(light.Owner());
    swell.SetValue({0.6f, 1.3f});
    swell.SetTimings({0.45f, 0});
    swell.SetEasing(Zelmo::EasingType::QuadOut);
    auto& fade = light.Owner().AddComponent<Zelmo::TweenImageAlpha>();
    fade.SetTarget(light);
    fade.SetValue({0.9f, 0});
    fade.SetTimings({0.45f, 0});
    // Both tweens take the same timings and join one group, so the view has a single animation to
    // wait for.
    auto& flash = light.Owner().AddComponent<Zelmo::TweenGroup>();
    flash.SetTweens({&swell, &fade});
    parts.LightContainer = &light.Owner();
    parts.LightTween = &flash;
    light.Owner().SetActive(false);

    // Below the button: what the upgrade costs, or that a video pays it.
    auto& price = Picture(root, "PricePlate", sprites, "balance_back", {260, 96}, {0, -110});
    auto& priceRow = Element(price.Owner(), "Row", {0.5f, 0.5f}, {240, 80}, {0, 4});
    auto& priceText = Label(priceRow.Owner(), "Price", "150", 56, {200, 80});
    // Keeps the text at its set size instead of letting it shrink or grow to fill its box.
    priceText.SetBestFit(false);
    auto& gem = Picture(priceRow.Owner(), "Gem", sprites, "icon_gem", {64, 64}, {0, 0});
    priceRow.Owner().AddComponent<AmountRow>().SetParts(&priceText, gem.Owner().GetComponent<qv::ui::RectTransform>(), 6);
    parts.PriceBadge = &price.Owner();
    parts.PriceText = &priceText;
    parts.GemImage = &gem;

    // Has the same size and place as the price plate, so the two must not show together. The
    // view's Redraw switches one on and the other off.
    auto& free = Picture(root, "FreePlate", sprites, "balance_back", {260, 96}, {0, -110});
    auto& freeRow = Element(free.Owner(), "Row", {0.5f, 0.5f}, {240, 80}, {0, 4});
    auto& freeText = Localized(Label(freeRow.Owner(), "Free", "FREE", 52, {200, 80}), "Free");
    freeText.SetBestFit(false);
    auto& video = Picture(freeRow.Owner(), "Video", sprites, "icon_play_video", {64, 64}, {0, 0});
    freeRow.Owner().AddComponent<AmountRow>().SetParts(&freeText, video.Owner().GetComponent<qv::ui::RectTransform>(), 8);
    parts.FreeBadge = &free.Owner();
    free.Owner().SetActive(false);

    auto& badge = Picture(root, "Counter", sprites, "badge_dot", {96, 96}, {128, 190});
    parts.Indicator = &badge.Owner();
    parts.IndicatorText = &Label(badge.Owner(), "Count", "0", 50, {90, 70}, {0, 3});
    badge.Owner().SetActive(false);

    // The hand points at the button from below left; its offset moves it along the diagonal, towards it.
    auto& handSpot = Element(root, "Hand", {0.5f, 0.5f}, {1, 1}, {-185, -60});
    auto& hand = Picture(handSpot.Owner(), "Pointer", sprites, "icon_hand", {150, 163}, {0, 0});
    // The outer object is switched on and off and keeps the hand's place, while the inner picture
    // is the part that moves. Its offset therefore counts from this spot, and 0 is the resting
    // position.
    parts.HandContainer = &handSpot.Owner();
    parts.HandTransform = hand.Owner().GetComponent<qv::ui::RectTransform>();
    handSpot.Owner().SetActive(false);

    auto& view = root.AddComponent<UpgradeButtonView>();
    view.SetCanvasGroup(&group);
    view.SetParts(parts);
    root.SetActive(false);
    return view;
}

}  // namespace Game
