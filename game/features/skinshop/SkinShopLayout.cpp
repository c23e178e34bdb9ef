/*
 * Builds the hat shop's interface in code: the heads-up button, the shop popup with its paged
 * cards, the earn button's overlay, and the unlock popup with its hat stage. BuildSkinShopViews
 * runs the four builders; within the shop popup, BuildPage spreads the hats over panels and calls
 * BuildCard for each. A builder creates the objects, hands pointers to them to a view component
 * and returns that view. Nothing here listens to the game: the parts get a resting state, and
 * controllers drive the views afterwards.
 */
#include "game/features/skinshop/SkinShopLayout.h"

#include "game/features/skinshop/SkinUnlockPopupView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/UiModelAnchor.h"
#include "framework/animation/TweenScale.h"
#include "framework/components/SnapScrollRect.h"
#include "game/foundation/components/SceneComponents.h"
#include "game/foundation/components/UiKit.h"
#include "game/foundation/settings/SkinShopSettings.h"
#include "game/ui/popups/FitInside.h"
#include "game/ui/popups/PopupKit.h"
#include "game/ui/popups/RotatableImage.h"
#include "game/ui/sprites/LoadableSpriteView.h"

#include <algorithm>

namespace Game {

namespace {

using namespace PopupKit;

// Reference units. Four cards by two a panel; a card is a touch target well above 130 units either way.
constexpr int kColumns = 4;
// Sizes the viewport and centres the rows, but does not limit the cards:
// SkinShopSettings::ItemsInPage does. The two must agree, since a ninth slot would get row 2 and y
// -492, below the viewport's lower edge at -334.
constexpr int kRows = 2;
constexpr qv::Vec2 kCard{222, 300};
constexpr float kGapX = 18;
constexpr float kGapY = 28;
// Comes to 966 by 668. Four cards with their gaps span 942, which leaves 12 at each side; two rows
// span 628, which leaves 20 above and below.
constexpr qv::Vec2 kViewport{kColumns * kCard.x + (kColumns - 1) * kGapX + 24, kRows * kCard.y + kGapY + 40};
// The ribbon, tab, close button and earn button are all placed from this height. The panel's
// centre lies 40 below the content's, so its edges are at 470 and -550 there.
constexpr float kPanelHeight = 1020;
/// Canvas units the unlock popup's fitted hat spans: its frame less room to turn in.
constexpr float kHatStageScale = 460;

// Takes 0xRRGGBB and returns an opaque colour with channels from 0 to 1: 0x4a2f8f gives about
// 0.29, 0.18, 0.56.
qv::Vec4 Rgb(int hex) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, 1};
}

// The index goes only into the object's name; which hat a card stands for follows from its place
// in the list that BuildPage fills. `at` is the card's centre within its panel.
SkinShopItemView& BuildCard(qv::GameObject& page, qv::ui::SpriteLibrary& sprites, int index, qv::Vec2 at) {
    ButtonBody body = MakeButtonBody(page, "Card" + std::to_string(index), sprites, "card_frame", kCard, at, {}, 0);
    qv::GameObject& card = body.Rect->Owner();
    auto& button = card.AddComponent<SimpleButton>();
    button.SetBackground(body.Background);
    body.Background->SetPreserveAspect(false);

    // Raised by 30 so that its lower edge, at -72, about meets the top of the price plate at -69
    // and leaves the card's foot free.
    auto& back = Picture(card, "Back", sprites, "panel_inner", {kCard.x - 34, kCard.y - 96}, {0, 30});
    back.SetPreserveAspect(false);

    auto& pictureArea = Element(card, "Picture", {0.5f, 0.5f}, {180, 180}, {0, 32});
    auto& picture = Picture(pictureArea.Owner(), "Hat", sprites, "icon_hat", {180, 180}, {0, 0});
    picture.Owner().SetActive(false);
    auto& spinnerRect = Element(pictureArea.Owner(), "Spinner", {0.5f, 0.5f}, {90, 90}, {0, 0});
    auto& spinner = spinnerRect.Owner().AddComponent<RotatableImage>();
    spinner.SetSprite(sprites.Get("loader"));
    spinner.SetRaycastTarget(false);
    spinnerRect.Owner().AddComponent<AutoRotationComponent>().RotationSpeed = -240;
    spinnerRect.Owner().SetActive(false);
    // Sits on the parent of the picture and the spinner, so it stays active while either of them
    // is switched off. Both start hidden.
    auto& loadable = pictureArea.Owner().AddComponent<LoadableSpriteView>();
    loadable.SetParts(&picture, &spinnerRect.Owner());

    // The price in gems, on a plate along the card's foot.
    auto& badge = Picture(card, "PriceBadge", sprites, "button_white", {196, 74}, {0, -kCard.y / 2 + 44});
    badge.SetPreserveAspect(false);
    badge.SetType(qv::ui::Image::Type::Sliced);
    badge.SetBorderScale(0.45f);
    badge.SetColor(Rgb(0x4a2f8f));
    Picture(badge.Owner(), "Gem", sprites, "icon_gem", {54, 54}, {-62, 3});
    auto& price = Label(badge.Owner(), "Price", "0", 44, {124, 60}, {26, 4});

    // A hat offered for a video: yellow is a video reward.
    auto& video = Picture(card, "VideoPlate", sprites, "button_yellow", {196, 74}, {0, -kCard.y / 2 + 44});
    video.SetPreserveAspect(false);
    video.SetType(qv::ui::Image::Type::Sliced);
    video.SetBorderScale(0.45f);
    Picture(video.Owner(), "Icon", sprites, "icon_play_video", {58, 58}, {-52, 4});
    Localized(Label(video.Owner(), "Free", "FREE", 40, {110, 56}, {30, 4}), "Free");

    auto& check = Picture(card, "Check", sprites, "icon_check", {78, 78}, {kCard.x / 2 - 30, kCard.y / 2 - 30});
    // Takes the same place at the foot as the price badge and the video plate. They do not collide
    // because SetState shows at most one of the three: the lock for a locked hat, one of the
    // plates for an unlocked one, none for an owned one.
    auto& lock = Picture(card, "Lock", sprites, "icon_lock", {92, 92}, {0, -kCard.y / 2 + 50});

    SkinShopItemView::Parts parts;
    parts.Button = &button;
    parts.PriceText = &price;
    parts.LoadableSpriteView = &loadable;
    parts.SkinImage = &picture;
    // The frame is the button's background and the card's border at once, so SetState's border
    // colour tints the button itself.
    parts.BorderImage = body.Background;
    parts.BackgroundImage = &back;
    parts.LockIcon = &lock.Owner();
    parts.CheckIcon = &check.Owner();
    parts.VideoIcon = &video.Owner();
    parts.PriceBadge = &badge.Owner();
    parts.NormalMaterial = {0, 1};
    // Replaces the default of Parts: locked hats are drawn at brightness 0.75 here, not 0.8.
    parts.LockedMaterial = {1, 0.75f};
    parts.LockedPreset = {Rgb(0x9a93b3), Rgb(0xd8d3e8)};
    parts.UnlockedPreset = {Rgb(0x5fb6ff), Rgb(0xe3f1ff)};
    parts.OwnedPreset = {Rgb(0x5fd36b), Rgb(0xe6f9e8)};
    parts.EquippedPreset = {Gold, Rgb(0xfff3c4)};
    auto& view = card.AddComponent<SkinShopItemView>();
    view.SetParts(parts);
    // Gives the card a consistent look before a controller sets the real state; otherwise the
    // lock, the check and both plates would all show together.
    view.SetState(SkinState::Locked, false, false);
    return view;
}

SkinShopPageView& BuildPage(qv::GameObject& parent, qv::ui::SpriteLibrary& sprites, int hats, qv::Vec2 at) {
    // Rounds up, so a partly filled panel still counts: with 8 items a panel, 9 hats need (9 + 7)
    // / 8 = 2. No hats still make one empty panel and one dot.
    const int panels = std::max(1, (hats + SkinShopSettings::ItemsInPage - 1) / SkinShopSettings::ItemsInPage);
    auto& pageRoot = Element(parent, "HatsPage", {0.5f, 0.5f}, {kViewport.x, kViewport.y + 110}, at);
    auto& viewport = Element(pageRoot.Owner(), "Viewport", {0.5f, 0.5f}, kViewport, {0, 55});
    // Drags start anywhere on the page, also between cards.
    auto& hit = viewport.Owner().AddComponent<qv::ui::Image>();
    hit.SetColor({1, 1, 1, 0});
    hit.SetRaycastTarget(true);
    auto& scroll = viewport.Owner().AddComponent<qv::ui::ScrollRect>();
    // Sideways only: the rows fit the viewport's height, so there is nothing to scroll to
    // vertically.
    scroll.SetDirections(true, false);
    auto& content = Element(viewport.Owner(), "Content", {0.5f, 0.5f}, kViewport, {0, 0});
    scroll.SetContent(&content);

    std::vector<qv::ui::RectTransform*> pageRects;
    std::vector<SkinShopItemView*> cards;
    for (int panel = 0; panel < panels; ++panel) {
        // Panels are all created at the content's centre, on top of each other. Their rects go in
        // order to the pager below, together with the spacing.
        auto& rect = Element(content.Owner(), "Panel" + std::to_string(panel), {0.5f, 0.5f}, kViewport, {0, 0});
        pageRects.push_back(&rect);
        for (int slot = 0; slot < SkinShopSettings::ItemsInPage; ++slot) {
            // Runs on across panels, so the list of cards has no gaps and its position i is hat i:
            // with 8 items a panel, slot 1 of the second panel is index 9.
            const int index = panel * SkinShopSettings::ItemsInPage + slot;
            if (index >= hats) break;
            const int row = slot / kColumns;
            const int column = slot % kColumns;
            // Centres the grid on the panel. Columns stand 240 apart, at x -360, -120, 120 and
            // 360; rows stand 328 apart, at y 164 and -164, with row 0 on top because y grows
            // upwards.
            const qv::Vec2 cardAt{(static_cast<float>(column) - (kColumns - 1) * 0.5f) * (kCard.x + kGapX),
                                  ((kRows - 1) * 0.5f - static_cast<float>(row)) * (kCard.y + kGapY)};
            cards.push_back(&BuildCard(rect.Owner(), sprites, index, cardAt));
        }
    }

    // A dot a panel under the cards; the lit one is the panel shown, a tap goes to its panel.
    std::vector<Zelmo::PageToggle*> dots;
    const float dotGap = 74;
    for (int panel = 0; panel < panels; ++panel) {
        // Keeps the row of dots centred for whatever number of panels: one dot stands at 0, two at
        // -37 and 37. They lie in the 110 units the page root has beyond the viewport's height.
        const float x = (static_cast<float>(panel) - (panels - 1) * 0.5f) * dotGap;
        auto& dotRect = Element(pageRoot.Owner(), "Dot" + std::to_string(panel), {0.5f, 0.5f}, {70, 70},
                                {x, -kViewport.y / 2 - 10});
        auto& off = Picture(dotRect.Owner(), "Off", sprites, "ring", {40, 40}, {0, 0});
        off.SetColor(Rgb(0xb9aee0));
        // The ring takes the taps because it is not the toggle's graphic: only the lit knob is
        // handed over below, so the ring stays in place whether or not its panel is the one shown.
        off.SetRaycastTarget(true);
        auto& on = Picture(dotRect.Owner(), "On", sprites, "switch_knob", {46, 46}, {0, 0});
        on.SetColor(Gold);
        auto& dot = dotRect.Owner().AddComponent<Zelmo::PageToggle>();
        dot.SetGraphic(on.Owner());
        dots.push_back(&dot);
    }

    auto& pager = viewport.Owner().AddComponent<Zelmo::SnapScrollRect>();
    pager.SetScrollRect(scroll);
    pager.SetPages(pageRects);
    pager.SetToggles(dots);
    pager.SetInfinitelyScroll(false);
    pager.SetPagesSpacing(0.08f);
    pager.SetSnappingSpeed(9);
    pager.SetThresholdSnappingSpeed(-1);

    auto& page = pageRoot.Owner().AddComponent<SkinShopPageView>();
    // The cards go over as one flat list, without their panels; the pager alone knows which panel
    // is in view.
    page.SetParts(cards, &pager);
    return page;
}

}  // namespace

SkinShopButtonView& BuildSkinShopButtonView(qv::GameObject& headsUp, qv::ui::SpriteLibrary& sprites) {
    // Under the characters button, in the left column of the between-level buttons.
    auto& root = Element(headsUp, "SkinShopButton", {0, 1}, {190, 190}, {120, -540});
    auto& group = root.Owner().AddComponent<qv::ui::CanvasGroup>();
    ButtonBody body = MakeButtonBody(root.Owner(), "SkinShop", sprites, "button_square_blue", {170, 176}, {0, 0}, {}, 0);
    auto& button = body.Rect->Owner().AddComponent<SimpleButton>();
    button.SetBackground(body.Background);
    Picture(body.Rect->Owner(), "Icon", sprites, "icon_hat", {122, 122}, {0, 10});
    // A child of the root beside the button, not inside it, so the canvas group and the pop-in on
    // the root cover both, while the badge can be switched off without touching the button.
    auto& badge = Picture(root.Owner(), "Counter", sprites, "badge_dot", {80, 80}, {66, 66});
    auto& count = Label(badge.Owner(), "Count", "0", 44, {74, 60}, {0, 3});
    badge.Owner().SetActive(false);

    auto& view = root.Owner().AddComponent<SkinShopButtonView>();
    view.SetCanvasGroup(&group);
    view.SetShowTween(&UiKit::PopIn(root.Owner(), 0.25f));
    view.SetParts(&button, &badge.Owner(), &count);
    // SkinShopButtonController switches this same object off when it is made, so the button stays
    // away until an event shows it.
    root.Owner().SetActive(false);
    return view;
}

// The number of cards is settled here by `hats`, and no builder adds one later, so the count has
// to cover every hat the shop is to show.
SkinShopPopupView& BuildSkinShopPopupView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites, int hats) {
    PopupFrame frame = BuildPopupFrame(scene, parent, "SkinShopPopup", qv::ui::UiLayer::Popup(0), {1080, kPanelHeight + 420});
    qv::GameObject& content = *frame.Content;

    // A tap beside the panel closes: a clear button over the backdrop, under the panel.
    auto& screenRect = Stretched(*frame.Root, "ScreenButton");
    // Order among siblings decides both drawing and which object gets a tap. Placed after the
    // content, this full-screen button would take the taps meant for the cards.
    screenRect.Owner().SetSiblingIndex(1);
    auto& screenHit = screenRect.Owner().AddComponent<qv::ui::Image>();
    screenHit.SetColor({1, 1, 1, 0});
    screenHit.SetRaycastTarget(true);
    auto& screen = screenRect.Owner().AddComponent<SimpleButton>();
    screen.SetAnimation(false);

    auto& panel = Picture(content, "Panel", sprites, "panel_popup", {1020, kPanelHeight}, {0, -40});
    // Stops taps between the cards and on the panel's rim; without it they would fall through to
    // the screen button and close the shop.
    panel.SetRaycastTarget(true);
    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_blue", {1000, 240}, {0, kPanelHeight / 2 + 60});
    Localized(Label(ribbon.Owner(), "Title", "HAT SHOP", 86, {680, 140}, {0, 14}), "HatShop");

    // One tab a skin type: hats.
    auto& tab = Button<TextButton>(panel.Owner(), "HatsTab", sprites, "button_blue", {330, 120},
                                   {-kViewport.x / 2 + 165, kPanelHeight / 2 - 130}, "HATS", 54, 40);
    tab.SetStates(true, sprites.Get("button_grey"), sprites.Get("button_blue"), sprites.Get("button_grey"));
    Localized(*ButtonLabel(tab.Owner()), "Hats");
    Picture(tab.Owner(), "Icon", sprites, "icon_hat", {84, 84}, {-130, 10});

    // Puts the viewport's top edge at 319 in the panel, just under the tab, whose lower edge is at
    // 320. A taller card or tab needs this offset changed too.
    SkinShopPageView& page = BuildPage(panel.Owner(), sprites, hats, {0, -70});

    // Centred at 460, 480, which is on the panel's upper right corner at 510, 470, so it overlaps
    // the rim.
    auto& close = Button<SimpleButton>(content, "Close", sprites, "button_square_red", {140, 146},
                                       {1020 / 2 - 50, kPanelHeight / 2 - 40 + 10});
    Picture(close.Owner(), "Icon", sprites, "icon_close", {78, 78}, {0, 8});

    auto& view = frame.Root->AddComponent<SkinShopPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    // Tabs and pages are two lists with one entry each; a further skin type needs an entry in
    // both. The cross and the clear screen button are passed separately as the two ways to close.
    view.SetParts({{&tab}, {&page}, &close, &screen});
    return view;
}

EarnGemsButtonView& BuildEarnGemsButtonView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites) {
    // Its own canvas, over the shop, so it floats beside the panel rather than inside it.
    qv::GameObject& root = parent ? parent->CreateChild("EarnGems") : scene.CreateObject("EarnGems");
    auto& canvas = root.AddComponent<qv::ui::Canvas>();
    canvas.SetLayer(qv::ui::UiLayer::Popup(1));
    canvas.SetMatch(0.5f);
    root.AddComponent<qv::ui::RectTransform>().Stretch();
    auto& safe = Stretched(root, "SafeArea");
    safe.Owner().AddComponent<qv::ui::SafeArea>();
    // The same 1080 by 1440 box as the shop's frame, so offsets here can be worked out from the
    // shop panel's measures although the two have separate canvases.
    auto& fit = Element(safe.Owner(), "Fit", {0.5f, 0.5f}, {1080, kPanelHeight + 420}, {0, 0});
    fit.Owner().AddComponent<FitInside>();

    // Centred at -640 and 170 tall, so its top is at -555, just below the shop panel's lower edge
    // at -550. The offset follows kPanelHeight and must move with the panel.
    ButtonBody body = MakeButtonBody(fit.Owner(), "EarnGemsButton", sprites, "button_yellow", {520, 170},
                                     {0, -kPanelHeight / 2 - 130}, {}, 0);
    body.Background->SetPreserveAspect(false);
    qv::GameObject& object = body.Rect->Owner();
    auto& video = Picture(object, "Video", sprites, "icon_play_video", {96, 96}, {-170, 10});
    (void)video;
    auto& gem = Picture(object, "Gem", sprites, "icon_gem", {84, 84}, {-62, 10});
    auto& amount = Label(object, "Amount", "0", 70, {250, 110}, {96, 12});

    auto& pop = object.AddComponent<Zelmo::TweenScale>();
    pop.SetTarget(object);
    pop.SetValue({0.6f, 1});
    pop.SetTimings({0.3f, 0.1f});
    pop.SetEasing(Zelmo::EasingType::SlowBackOut);
    auto& view = object.AddComponent<EarnGemsButtonView>();
    view.SetBackground(body.Background);
    view.SetParts(&pop, nullptr, &gem.Owner(), &amount);
    // Only the button is switched off; the canvas and the boxes around it stay active, so showing
    // the view's own object is enough to bring it up.
    object.SetActive(false);
    return view;
}

// `world` and `parent` may be null, and the objects then go to the top of the scene. `sceneOut`
// may be null as well; otherwise it receives the stage's view, which the returned popup view does
// not hold.
SkinUnlockPopupView& BuildSkinUnlockPopupView(qv::Scene& scene, qv::GameObject* world, qv::GameObject* parent,
                                              qv::ui::SpriteLibrary& sprites, SkinPopupSceneView** sceneOut) {
    PopupFrame frame = BuildPopupFrame(scene, parent, "SkinUnlockPopup", qv::ui::UiLayer::Popup(0), {1080, 1500});
    qv::GameObject& content = *frame.Content;

    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_green", {1000, 240}, {0, 560});
    Localized(Label(ribbon.Owner(), "Title", "NEW HAT!", 96, {680, 150}, {0, 14}), "NewHat");

    auto& raysRect = Element(content, "Rays", {0.5f, 0.5f}, {980, 980}, {0, 120});
    auto& rays = raysRect.Owner().AddComponent<RotatableImage>();
    rays.SetSprite(sprites.Get("burst"));
    rays.SetColor({1, 0.93f, 0.6f, 0.6f});
    rays.SetRaycastTarget(false);

    // The hat turns on a stage of its own in the scene, drawn over the rays by the frame's model anchor; its
    // copy is fitted into a metre's cube, which spans the frame.
    auto& frameRect = Element(content, "HatFrame", {0.5f, 0.5f}, {560, 560}, {0, 120});
    qv::GameObject& stageRoot = world ? world->CreateChild("SkinUnlockStage") : scene.CreateObject("SkinUnlockStage");
    auto& camera = frameRect.Owner().AddComponent<qv::ui::UiModelAnchor>();
    camera.SetTarget(&stageRoot);
    // With the hat fitted into a unit cube, it spans 460 of the frame's 560 units, which leaves 50
    // at each side for its corners as it turns.
    camera.SetScale(kHatStageScale);
    camera.SetDepth(0.6f);
    // Seen a little from above, as a hat on a shelf.
    camera.SetLocalRotation(qv::EulerToQuat({-16, 0, 0}));
    qv::GameObject& container = stageRoot.CreateChild("Container");
    auto& sceneView = stageRoot.AddComponent<SkinPopupSceneView>();
    sceneView.SetParts(&camera, &container, 45);
    // The stage is no child of the popup, so hiding the popup's objects does not hide the hat; the
    // stage has to be switched on and off by itself.
    stageRoot.SetActive(false);
    if (sceneOut) *sceneOut = &sceneView;

    auto& wear = Button<CtaButton>(content, "ClaimHat", sprites, "button_green", {620, 230}, {0, -330}, "WEAR IT", 88, 70);
    wear.SetStates(true, sprites.Get("button_green"), sprites.Get("button_green"), sprites.Get("button_grey"));
    Localized(*ButtonLabel(wear.Owner()), "WearHat");
    auto& video = Picture(wear.Owner(), "VideoIcon", sprites, "icon_play_video", {120, 120}, {0, 12}, {0, 0.5f});
    wear.SetIcon({video.Owner().GetComponent<qv::ui::RectTransform>(), 20});
    // Starts as the plain button, without the video mark, although the icon is already attached
    // for the case that the hat is offered for a video.
    wear.SetAdsEnabled(false);

    auto& laterRect = Element(content, "Later", {0.5f, 0.5f}, {520, 140}, {0, -560});
    // The label has no plate behind it, so this clear image gives the whole 520 by 140 area to the
    // finger instead of the letters alone.
    auto& laterHit = laterRect.Owner().AddComponent<qv::ui::Image>();
    laterHit.SetColor({1, 1, 1, 0});
    laterHit.SetRaycastTarget(true);
    auto& laterLabel = Localized(Label(laterRect.Owner(), "Label", "LATER", 64, {520, 120}, {0, 0}, Cream), "Later");
    auto& later = laterRect.Owner().AddComponent<CtaButton>();
    later.SetParts({&laterRect, &laterLabel, 0, 0});
    later.SetLayoutEnabled(false);
    later.SetAdsEnabled(false);

    auto& view = frame.Root->AddComponent<SkinUnlockPopupView>();
    view.SetParts(&wear, &later, &raysRect.Owner(), -20);
    view.SetShowTween(frame.ShowTween);
    return view;
}

// The views returned belong to the scene; the struct only points at them. UnlockScene is filled
// through the out parameter, the other four from the builders' results.
SkinShopViews BuildSkinShopViews(qv::Scene& scene, qv::GameObject* world, qv::GameObject& headsUp, qv::GameObject* popups,
                                 qv::ui::SpriteLibrary& sprites, int hats) {
    SkinShopViews views;
    views.UnlockPopup = &BuildSkinUnlockPopupView(scene, world, popups, sprites, &views.UnlockScene);
    views.Button = &BuildSkinShopButtonView(headsUp, sprites);
    views.Popup = &BuildSkinShopPopupView(scene, popups, sprites, hats);
    views.EarnGems = &BuildEarnGemsButtonView(scene, popups, sprites);
    return views;
}

}  // namespace Game
