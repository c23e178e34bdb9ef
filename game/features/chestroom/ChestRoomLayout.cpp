/*
 * Builds the popup's whole element tree in code and collects pointers to the pieces that change
 * into one Parts value, which the view receives at the end. The number of chests sets the grid's
 * height, and the hint, the key row and the buttons take their places from that height. Pieces
 * that belong to a later state, such as prizes, flashes, buttons and fireworks, are built
 * inactive. The helpers before the main function make the parts that occur more than once: scale
 * tweens, gem amounts and prize views.
 */
#include "game/features/chestroom/ChestRoomLayout.h"

#include "engine/ui/UiLayer.h"
#include "framework/animation/TweenScale.h"
#include "game/foundation/components/UiKit.h"
#include "game/ui/popups/AmountRow.h"
#include "game/ui/popups/PopupKit.h"
#include "game/ui/popups/RotatableImage.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

using namespace PopupKit;

// Reference units.
constexpr qv::Vec2 kItem{300, 250};
// Both the row count and the horizontal centring use this, so a change here moves the whole grid.
constexpr int kColumns = 3;

// Adds a scale tween that ends at full size and returns it without starting it; the caller keeps
// it for whoever plays it. Each call adds another component, so one target can carry several.
Zelmo::Tween& Pulse(qv::GameObject& target, float from, float seconds) {
    auto& scale = target.AddComponent<Zelmo::TweenScale>();
    scale.SetTarget(target);
    scale.SetValue({from, 1});
    scale.SetTimings({seconds, 0});
    scale.SetEasing(Zelmo::EasingType::SlowBackOut);
    return scale;
}

/// An amount with a gem after it, centred in a row element; the amount starts as "0".
RewardsLabel AmountRowOf(qv::GameObject& parent, qv::ui::SpriteLibrary& sprites, qv::Vec2 size, qv::Vec2 position,
                         float textSize, qv::ui::RectTransform** rowOut = nullptr) {
    auto& row = Element(parent, "Rewards", {0.5f, 0.5f}, size, position);
    auto& amount = Label(row.Owner(), "Amount", "0", textSize, {size.x, size.y});
    // With best fit off the text stays at textSize, from which the gem and the spacing value are
    // worked out: at 40 the gem is 44 by 44 and AmountRow gets 6.
    amount.SetBestFit(false);
    auto& gem = Picture(row.Owner(), "Gem", sprites, "icon_gem", {textSize * 1.1f, textSize * 1.1f}, {0, 0});
    row.Owner().AddComponent<AmountRow>().SetParts(&amount, gem.Owner().GetComponent<qv::ui::RectTransform>(), textSize * 0.15f);
    if (rowOut) *rowOut = &row;
    RewardsLabel label;
    label.Set(&amount, &gem, 0.5f);
    return label;
}

// Builds one prize display over a chest slot, inactive at first. Without an amount, as for the
// hat, the view is given a null text.
ChestRoomPrizeView& BuildPrize(qv::GameObject& parent, qv::ui::SpriteLibrary& sprites, const std::string& name,
                               const std::string& sprite, qv::Vec2 size, bool withAmount) {
    auto& root = Element(parent, name, {0.5f, 0.5f}, {kItem.x, kItem.y}, {0, 20});
    auto& image = Picture(root.Owner(), "Picture", sprites, sprite, size, {0, 20});
    qv::ui::Text* amount = nullptr;
    if (withAmount) {
        amount = &Label(root.Owner(), "Amount", "0", 72, {kItem.x, 90}, {0, -70}, Gold);
        amount->SetOutline(Outline, 12);
    }
    auto& view = root.Owner().AddComponent<ChestRoomPrizeView>();
    view.SetParts(&image, amount, &sprites, 0.05f, 0.3f);
    root.Owner().SetActive(false);
    return view;
}

}  // namespace

// The returned view is a component on the frame's root, so the reference is good only while that
// object lives.
ChestRoomPopupView& BuildChestRoomView(qv::Scene& scene, qv::GameObject* popups, qv::ui::SpriteLibrary& sprites,
                                       const ChestRoomSettings& settings) {
    PopupFrame frame = BuildPopupFrame(scene, popups, "ChestRoomPopup", qv::ui::UiLayer::Popup(0), {1080, 1760});
    qv::GameObject& content = *frame.Content;
    ChestRoomPopupView::Parts parts;
    parts.CanvasGroup = frame.Group;
    parts.ShowTween = frame.ShowTween;
    parts.Sprites = &sprites;

    // A count of zero or less still builds one chest, which keeps the row count and the grid's
    // height above zero.
    const int chests = std::max(1, settings.TotalChests);
    // Rounds up, so a part-filled row counts in full: 9 chests give 3 rows and 10 give 4.
    const int rows = (chests + kColumns - 1) / kColumns;
    // Nine chests make the grid 750 high, which puts the hint at 475, the keys at -475 and the
    // buttons at -665.
    const float gridHeight = static_cast<float>(rows) * kItem.y;
    const float gridY = 10;

    // Two sheets of rays turning against each other behind the chests.
    qv::GameObject* rays[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto& sheet = Element(content, i == 0 ? "RaysA" : "RaysB", {0.5f, 0.5f}, qv::Vec2(i == 0 ? 1500.0f : 1200.0f), {0, gridY});
        auto& image = sheet.Owner().AddComponent<RotatableImage>();
        image.SetSprite(sprites.Get("burst"));
        image.SetColor({1, 1, 1, i == 0 ? 0.35f : 0.6f});
        // The sheets are larger than the grid, so they are kept out of raycasts and take no taps.
        image.SetRaycastTarget(false);
        rays[i] = &sheet.Owner();
    }
    parts.RaysA = rays[0];
    parts.RaysB = rays[1];

    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_red", {1000, 240}, {0, 780});
    Localized(Label(ribbon.Owner(), "Title", "CHEST ROOM", 84, {700, 140}, {0, 14}), "ChestRoom");
    auto& hint = Label(content, "Hint", "Pick a chest!", 58, {900, 90}, {0, gridY + gridHeight / 2 + 90}, Cream);
    Localized(hint, "PickAChest");

    // The best prize, when it is a hat, in a frame above the chests.
    auto& best = Element(content, "BestPrize", {0.5f, 0.5f}, {260, 260}, {380, 600});
    Picture(best.Owner(), "Glow", sprites, "glow", {300, 300}, {0, 0});
    Picture(best.Owner(), "Frame", sprites, "avatar_frame", {230, 230}, {0, 0});
    parts.BestPrize = &best.Owner();
    parts.BestPrizeImage = &Picture(best.Owner(), "Picture", sprites, "icon_hat", {180, 180}, {0, 0});
    best.Owner().SetActive(false);

    auto& grid = Element(content, "Chests", {0.5f, 0.5f}, {kColumns * kItem.x, gridHeight}, {0, gridY});
    for (int i = 0; i < chests; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        // Offsets are measured from the grid's centre, with y growing upwards. With 9 chests, the
        // first (row 0, column 0) lands at (-300, 250) and the sixth (row 1, column 2) at (300,
        // 0). A part-filled last row is not centred; it fills from the left.
        const qv::Vec2 at{(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kItem.x,
                          ((rows - 1) * 0.5f - static_cast<float>(row)) * kItem.y};
        auto& slot = Element(grid.Owner(), "Chest" + std::to_string(i + 1), {0.5f, 0.5f}, kItem, at);
        auto& hit = slot.Owner().AddComponent<qv::ui::Image>();
        // Fully transparent: the image is there as the button's background over the whole 300 by
        // 250 slot, while the visible chest is drawn by the pictures below.
        hit.SetColor({1, 1, 1, 0});
        auto& button = slot.Owner().AddComponent<SimpleButton>();
        button.SetBackground(&hit);

        // The chest has an element of its own because ChestRoomChestView turns its owner. The
        // prizes hang from the slot instead, so they stay upright while the chest wobbles.
        auto& chestRoot = Element(slot.Owner(), "Body", {0.5f, 0.5f}, kItem, {0, 0});
        auto& flash = Picture(chestRoot.Owner(), "Flash", sprites, "glow", {280, 280}, {0, 10});
        flash.Owner().SetActive(false);
        auto& closed = Picture(chestRoot.Owner(), "Picture", sprites, "reward_chest", {230, 216}, {0, -6});
        auto& gems = Picture(chestRoot.Owner(), "Gems", sprites, "reward_gems", {170, 124}, {0, 40});
        gems.Owner().SetActive(false);
        // Opening: the chest dips and swells back, its picture fading behind the prize.
        auto& open = Pulse(closed.Owner(), 0.8f, 0.3f);
        auto& chest = chestRoot.Owner().AddComponent<ChestRoomChestView>();
        chest.SetParts(&open, &gems.Owner(), &Pulse(flash.Owner(), 0.3f, 0.35f));
        parts.Chests.push_back(&chest);

        ChestRoomPrizeView& regular = BuildPrize(slot.Owner(), sprites, "Prize", "icon_gem", {120, 120}, true);
        ChestRoomPrizeView& skin = BuildPrize(slot.Owner(), sprites, "HatPrize", "icon_hat", {170, 170}, false);
        auto& item = slot.Owner().AddComponent<ChestRoomItemView>();
        item.SetParts(&button, &regular, &skin);
        // Chests and Items grow in the same pass, so one index means the same slot in both lists.
        parts.Items.push_back(&item);
    }

    // The keys of the visit.
    const int keys = std::max(settings.KeysForOpenRoom, settings.KeysFromRewardedVideo);
    // The row has room for the larger of the two key settings. Keys stand 150 apart around the
    // centre, so three of them sit at -150, 0 and 150.
    auto& keyRow = Element(content, "Keys", {0.5f, 0.5f}, {keys * 150.0f, 150}, {0, gridY - gridHeight / 2 - 110});
    for (int i = 0; i < keys; ++i) {
        auto& key = Picture(keyRow.Owner(), "Key" + std::to_string(i + 1), sprites, "icon_key", {130, 130},
                            {(static_cast<float>(i) - (keys - 1) * 0.5f) * 150.0f, 0});
        auto& view = key.Owner().AddComponent<ChestRoomKeyView>();
        // The look is set before the image, because SetImage applies the brightness held at that
        // moment.
        view.SetLook(0.3f, 0.8f);
        view.SetImage(&key);
        parts.Keys.push_back(&view);
    }
    parts.ShowKeysTween = &Pulse(keyRow.Owner(), 0.7f, 0.3f);

    // The buttons, above the advertising banner at the bottom.
    const float buttonsY = gridY - gridHeight / 2 - 300;
    // Both pairs of buttons share this element, so a tween on it brings in whichever pair is
    // active.
    auto& buttons = Element(content, "Buttons", {0.5f, 0.5f}, {1000, 300}, {0, buttonsY});
    auto& moreKeys = Button<CtaButton>(buttons.Owner(), "MoreKeysVideo", sprites, "button_yellow", {560, 170}, {0, 50},
                                       "+3 KEYS", 70, 40);
    Localized(*ButtonLabel(moreKeys.Owner()), "MoreKeys");
    auto& video = Picture(moreKeys.Owner(), "VideoIcon", sprites, "icon_play_video", {100, 100}, {0, 6}, {0, 0.5f});
    moreKeys.SetIcon({video.Owner().GetComponent<qv::ui::RectTransform>(), 16});
    moreKeys.SetAdsEnabled(true);
    parts.MoreKeysButton = &moreKeys;
    auto& cancel = Button<TextButton>(buttons.Owner(), "NoThanks", sprites, "button_grey", {380, 120}, {0, -110},
                                      "NO, THANKS", 48, 30);
    Localized(*ButtonLabel(cancel.Owner()), "NoThanks");
    parts.CancelButton = &cancel;
    parts.ShowMoreKeysButtonsTween = &UiKit::PopIn(buttons.Owner(), 0.3f);

    auto& claimX = Button<CtaRewardsButton>(buttons.Owner(), "ClaimVideo", sprites, "button_yellow", {600, 200}, {0, 50},
                                            "CLAIM X3", 66, 60);
    if (auto* label = ButtonLabel(claimX.Owner())) {
        auto* rect = label->Owner().GetComponent<qv::ui::RectTransform>();
        // The label moves up to leave the lower part of the button to the gem row, centred at -36.
        rect->SetAnchoredPosition({0, 42});
        rect->SetSizeDelta({900, 90});
    }
    auto& claimVideo = Picture(claimX.Owner(), "VideoIcon", sprites, "icon_play_video", {100, 100}, {0, 42}, {0, 0.5f});
    claimX.SetIcon({claimVideo.Owner().GetComponent<qv::ui::RectTransform>(), 16});
    claimX.SetAdsEnabled(true);
    qv::ui::RectTransform* group = nullptr;
    // AmountRowOf fills in group, so this has to run before SetRewardsGroup.
    claimX.Rewards = AmountRowOf(claimX.Owner(), sprites, {480, 70}, {0, -36}, 54, &group);
    claimX.SetRewardsGroup(group);
    parts.ClaimXButton = &claimX;
    auto& claim = Button<RewardsButton>(buttons.Owner(), "Claim", sprites, "button_blue", {400, 130}, {0, -120}, "CLAIM", 48);
    Localized(*ButtonLabel(claim.Owner()), "Claim");
    if (auto* label = ButtonLabel(claim.Owner())) label->Owner().GetComponent<qv::ui::RectTransform>()->SetAnchoredPosition({0, 28});
    claim.Rewards = AmountRowOf(claim.Owner(), sprites, {360, 50}, {0, -22}, 40);
    parts.ClaimButton = &claim;
    auto& claimsIn = Pulse(buttons.Owner(), 0.7f, 0.3f);
    parts.ShowClaimButtonsTween = &claimsIn;
    parts.MoreKeysToClaimButtonsTween = &claimsIn;
    // The more-keys and claim videos sit at the same spot, and the two smaller buttons nearly so;
    // all start hidden, since showing both pairs would overlap them.
    for (qv::Component* button : std::initializer_list<qv::Component*>{&moreKeys, &cancel, &claimX, &claim})
        button->Owner().SetActive(false);

    // Fireworks: bursts of sparkle that pop and fade around the room.
    const qv::Vec2 bursts[] = {{-360, 480}, {380, 380}, {-300, -260}, {330, -340}};
    for (size_t i = 0; i < std::size(bursts); ++i) {
        auto& burst = Picture(content, "Firework" + std::to_string(i + 1), sprites, "sparkle", {260, 260}, bursts[i]);
        burst.SetColor(i % 2 ? Gold : qv::Vec4{1.0f, 0.55f, 0.85f, 1});
        // PopIn gets 0.5, 0.6, 0.7 and 0.8 in turn, so the four bursts differ.
        auto& pop = UiKit::PopIn(burst.Owner(), 0.5f + 0.1f * static_cast<float>(i));
        burst.Owner().SetActive(false);
        parts.FireworksEffects.push_back(&pop);
    }

    // The view comes last, once every list in parts is filled.
    auto& view = frame.Root->AddComponent<ChestRoomPopupView>();
    view.SetParts(parts);
    return view;
}

}  // namespace Game
