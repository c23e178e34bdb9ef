#include "game/ui/popups/WinPopupLayout.h"

#include "engine/ui/UiLayer.h"
#include "game/foundation/components/SceneComponents.h"
#include "game/ui/popups/AmountRow.h"
#include "game/ui/popups/FitInside.h"
#include "game/ui/popups/MonsterPreviewLayout.h"
#include "game/ui/popups/PopupKit.h"

#include <cmath>
#include <tuple>

namespace Game {

namespace {

using namespace PopupKit;

/// An amount with a gem after it, centred in a row element; the amount starts as "0".
RewardsLabel MakeAmountRow(qv::GameObject& parent, qv::ui::SpriteLibrary& sprites, qv::Vec2 size, qv::Vec2 position,
                           float textSize, qv::ui::RectTransform** rowOut = nullptr) {
    auto& row = Element(parent, "Rewards", {0.5f, 0.5f}, size, position);
    auto& amount = Label(row.Owner(), "Amount", "0", textSize, {size.x, size.y});
    amount.SetBestFit(false);
    auto& gem = Picture(row.Owner(), "Gem", sprites, "icon_gem", {textSize * 1.1f, textSize * 1.1f}, {0, 0});
    row.Owner().AddComponent<AmountRow>().SetParts(&amount, gem.Owner().GetComponent<qv::ui::RectTransform>(),
                                                   textSize * 0.15f);
    if (rowOut) *rowOut = &row;
    RewardsLabel label;
    label.Set(&amount, &gem, 0.5f);
    return label;
}

/// The needle's pivot on the dial's art: (480, 500) of 960 x 520 pixels.
constexpr qv::Vec2 kDialPixels{960, 520};
constexpr qv::Vec2 kDialPivot{480, 500};

void BuildGauge(qv::GameObject& content, qv::ui::SpriteLibrary& sprites, WinPopupView::Parts& parts) {
    const float scale = 0.8f;
    const qv::Vec2 dialSize = kDialPixels * scale;
    auto& container = Element(content, "Gauge", {0.5f, 0.5f}, dialSize, {0, -195});
    parts.GaugeContainer = &container.Owner();
    Picture(container.Owner(), "Dial", sprites, "power_dial", dialSize, {0, 0});
    // Canvas units from the dial's centre to the needle's pivot (y up).
    const qv::Vec2 pivot{(kDialPivot.x - kDialPixels.x / 2) * scale, (kDialPixels.y / 2 - kDialPivot.y) * scale};
    // The art carries the wedges and their marks: up to 16.56 degrees either side X5, to 49.68 X3, to 82.8 X2.
    auto& needle = Element(container.Owner(), "Needle", {0.5f, 0.5f}, qv::Vec2{120, 164} * (1.58f * scale), pivot,
                           {0.5f, 14.0f / 164.0f});
    auto& arrow = needle.Owner().AddComponent<RotatableImage>();
    arrow.SetSprite(sprites.Get("power_dial_arrow"));
    arrow.SetRaycastTarget(false);
    parts.GaugeArrow = &arrow;
}

}  // namespace

WinPopupView& BuildWinPopupView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites) {
    PopupFrame frame = BuildPopupFrame(scene, parent, "WinPopup", qv::ui::UiLayer::Popup(0), {1080, 1880});
    frame.Fit->SetFreeBottom(140);  // below the claim button
    qv::GameObject& content = *frame.Content;
    WinPopupView::Parts parts;
    parts.CanvasGroup = frame.Group;
    parts.Animator = frame.ShowTween;

    // Two sheets of rays turning against each other behind the reward.
    for (const auto& [name, size, speed, alpha] : {std::tuple{"RaysBack", 1300.0f, 9.0f, 0.45f},
                                                   std::tuple{"RaysFront", 1050.0f, -14.0f, 0.8f}}) {
        auto& rays = Element(content, name, {0.5f, 0.5f}, {size, size}, {0, 360});
        auto& image = rays.Owner().AddComponent<RotatableImage>();
        image.SetSprite(sprites.Get("burst"));
        image.SetColor({1, 1, 1, alpha});
        image.SetRaycastTarget(false);
        rays.Owner().AddComponent<AutoRotationComponent>().RotationSpeed = speed;
    }

    // Low enough to clear the gems balance, which stands above the popups in the top right corner.
    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_red", {1000, 240}, {0, 650});
    parts.LevelText = &Label(ribbon.Owner(), "Level", "LEVEL 1", 112, {660, 150}, {0, 14});

    // Everything from here down stands above the advertising banner, which takes the screen's bottom 160 units.
    parts.GemsImage = &Picture(content, "Gems", sprites, "reward_gems", {460, 330}, {0, 390}).Owner();
    parts.ChestImage = &Picture(content, "Chest", sprites, "reward_chest", {360, 338}, {0, 390}).Owner();
    parts.ChestImage->SetActive(false);
    // The next monster to be won, beside the reward.
    BuildMonsterPreviewView(content, sprites, {-362, 330});

    parts.ScoreText = &Label(content, "Score", "0", 150, {900, 190}, {0, 120}, Gold);
    parts.ScoreText->SetOutline(Outline, 20);

    BuildGauge(content, sprites, parts);

    auto& claimX = Button<CtaRewardsButton>(content, "ClaimVideo", sprites, "button_yellow", {640, 230}, {0, -535},
                                            "CLAIM X2", 80, 70);
    if (auto* label = ButtonLabel(claimX.Owner())) {
        auto* rect = label->Owner().GetComponent<qv::ui::RectTransform>();
        rect->SetAnchoredPosition({0, 52});
        rect->SetSizeDelta({900, 110});
    }
    auto& video = Picture(claimX.Owner(), "VideoIcon", sprites, "icon_play_video", {118, 118}, {0, 52}, {0, 0.5f});
    claimX.SetIcon({video.Owner().GetComponent<qv::ui::RectTransform>(), 18});
    qv::ui::RectTransform* group = nullptr;
    claimX.Rewards = MakeAmountRow(claimX.Owner(), sprites, {520, 80}, {0, -38}, 62, &group);
    claimX.SetRewardsGroup(group);
    parts.ButtonClaimX = &claimX;

    auto& claim = Button<RewardsButton>(content, "Claim", sprites, "button_blue", {420, 140}, {0, -725}, "CLAIM", 52);
    Localized(*ButtonLabel(claim.Owner()), "Claim");
    if (auto* label = ButtonLabel(claim.Owner()))
        label->Owner().GetComponent<qv::ui::RectTransform>()->SetAnchoredPosition({0, 30});
    claim.Rewards = MakeAmountRow(claim.Owner(), sprites, {380, 56}, {0, -22}, 42);
    parts.ButtonClaim = &claim;

    auto& view = frame.Root->AddComponent<WinPopupView>();
    view.SetParts(parts);
    return view;
}

}  // namespace Game
