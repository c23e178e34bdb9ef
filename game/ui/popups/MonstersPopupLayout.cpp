/*
 * Builds the scene objects of the monsters collection, of its cards and of the popup that unlocks
 * a monster. Both popup builders start from BuildPopupFrame, fill the frame's content with
 * PopupKit pieces, collect the pieces a view needs in a Parts struct and put that view on the
 * frame's root. Cards are made apart from the popup, through a builder registered in the template
 * catalog, and each one works out its grid place from the children its parent already has.
 * Children added later draw over earlier ones, so the order of creation matters.
 */
#include "game/ui/popups/MonstersPopupLayout.h"

#include "engine/ui/UiLayer.h"
#include "engine/ui/UiModelAnchor.h"
#include "game/foundation/components/SceneComponents.h"
#include "game/foundation/components/UiKit.h"
#include "game/ui/popups/PopupKit.h"

#include <tuple>

namespace Game {

namespace {

using namespace PopupKit;

// Reference units. A card is a touch target well above 130 units either way.
constexpr qv::Vec2 kCard{290, 320};
constexpr float kGapX = 24;
constexpr float kGapY = 28;
constexpr int kColumns = 3;
// 3 cards of 290 and 2 gaps of 24 make 918, which leaves 21 units free on each side of the
// 960-wide viewport.
constexpr float kGridWidth = kColumns * kCard.x + (kColumns - 1) * kGapX;
constexpr qv::Vec2 kViewport{960, 1180};
/// Canvas units a metre of the unlock popup's models spans.
constexpr float kStageScale = 430;

}  // namespace

MonstersPopupItemView& BuildMonstersPopupItem(qv::Scene&, qv::GameObject* parent) {
    // The catalog's builder signature carries no sprite library, so the card takes the shared one
    // from UiKit.
    qv::ui::SpriteLibrary& sprites = UiKit::Sprites();
    // Read before MakeButtonBody adds this card, or the card would count itself and land one place
    // too far. Any other child of the parent would shift the cards in the same way.
    const int index = static_cast<int>(parent->ChildCount());
    const int row = index / kColumns, column = index % kColumns;
    // Columns are centred on x 0 and rows go down from 20 units below the top: index 0 lands at
    // {-314, -20}, index 4 (row 1, column 1) at {0, -368}.
    const qv::Vec2 at{(static_cast<float>(column) - (kColumns - 1) * 0.5f) * (kCard.x + kGapX),
                      -static_cast<float>(row) * (kCard.y + kGapY) - 20};
    ButtonBody body = MakeButtonBody(*parent, "Item", sprites, "card_frame", kCard, at, {}, 0);
    qv::ui::RectTransform& rect = *body.Rect;
    // MakeButtonBody anchors the card by its centre. The top anchor and pivot make its y the
    // distance of its top edge below the grid's top, which MonstersPopupView::GetTargetPosition
    // relies on: a card at -368 with an offset of 120 moves the content to 248. The position is
    // set again once both have changed.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition(at);
    qv::GameObject& card = rect.Owner();
    body.Background->SetPreserveAspect(false);
    auto& button = card.AddComponent<SimpleButton>();
    button.SetBackground(body.Background);

    auto& portraitArea = Element(card, "Portrait", {0.5f, 0.5f}, {240, 240}, {0, 22});
    auto& picture = Picture(portraitArea.Owner(), "Picture", sprites, "avatar_back", {240, 240}, {0, 0});
    // Picture and spinner both start switched off, so a new card shows neither the avatar_back
    // stand-by sprite nor the loader.
    picture.Owner().SetActive(false);
    auto& spinnerRect = Element(portraitArea.Owner(), "Spinner", {0.5f, 0.5f}, {100, 100}, {0, 0});
    auto& spinner = spinnerRect.Owner().AddComponent<RotatableImage>();
    spinner.SetSprite(sprites.Get("loader"));
    spinner.SetRaycastTarget(false);
    spinnerRect.Owner().AddComponent<AutoRotationComponent>().RotationSpeed = -240;
    spinnerRect.Owner().SetActive(false);
    auto& loadable = portraitArea.Owner().AddComponent<LoadableSpriteView>();
    loadable.SetParts(&picture, &spinnerRect.Owner());

    auto& locked = Element(card, "Locked", {0.5f, 0.5f}, kCard, {0, 0});
    Picture(locked.Owner(), "Lock", sprites, "icon_lock", {110, 110}, {0, -kCard.y / 2 + 62});
    // Yellow is a video reward: the plate buys the monster.
    auto& unlocked = Element(card, "Unlocked", {0.5f, 0.5f}, kCard, {0, 0});
    // The centre is 52 units above the card's lower edge and the plate is 88 high, so 8 units of
    // card stay visible below it.
    auto& plate = Picture(unlocked.Owner(), "VideoPlate", sprites, "button_yellow", {230, 88}, {0, -kCard.y / 2 + 52});
    plate.SetPreserveAspect(false);
    plate.SetType(qv::ui::Image::Type::Sliced);
    plate.SetBorderScale(0.5f);
    Picture(plate.Owner(), "Icon", sprites, "icon_play_video", {64, 64}, {-60, 5});
    Localized(Label(plate.Owner(), "Label", "GET", 46, {120, 64}, {30, 5}), "Get");
    auto& owned = Element(card, "Owned", {0.5f, 0.5f}, kCard, {0, 0});
    Picture(owned.Owner(), "Check", sprites, "icon_check", {92, 92}, {kCard.x / 2 - 38, kCard.y / 2 - 38});

    auto& view = card.AddComponent<MonstersPopupItemView>();
    view.SetParts({&picture, &button, &loadable, &locked.Owner(), &unlocked.Owner(), &owned.Owner()});
    return view;
}

MonstersPopupView& BuildMonstersPopupView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites) {
    PopupFrame frame = BuildPopupFrame(scene, parent, "MonstersPopup", qv::ui::UiLayer::Popup(0), {1080, 1700});
    qv::GameObject& content = *frame.Content;
    MonstersPopupView::Parts parts;

    auto& screen = frame.Blocker->Owner().AddComponent<SimpleButton>();
    screen.SetBackground(frame.Blocker);
    screen.SetAnimation(false);
    parts.ScreenButton = &screen;

    auto& panel = Picture(content, "Panel", sprites, "panel_popup", {1010, 1400}, {0, -90});
    panel.SetPreserveAspect(false);
    // Picture turns raycasts off. The panel needs them on, or a tap beside the cards would reach
    // the blocker behind it, which is the screen button, and close the popup.
    panel.SetRaycastTarget(true);
    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_green", {1000, 240}, {0, 640});
    Localized(Label(ribbon.Owner(), "Title", "MONSTERS", 96, {660, 150}, {0, 14}), "Monsters");
    auto& close = Button<SimpleButton>(content, "Close", sprites, "button_square_red", {140, 144}, {440, 555});
    Picture(close.Owner(), "Icon", sprites, "icon_close", {84, 84}, {0, 8});
    parts.CloseButton = &close;

    // The area spans y 440 to -740, inside the panel's 610 to -790 and 43 units below the close
    // button's lower edge at 483.
    auto& viewport = Element(content, "Scroll", {0.5f, 0.5f}, kViewport, {0, -150});
    auto& hit = viewport.Owner().AddComponent<qv::ui::Image>();
    hit.SetColor({1, 1, 1, 0});  // the whole area takes drags, gaps between cards too
    auto& scroll = viewport.Owner().AddComponent<qv::ui::ScrollRect>();
    // The grid hangs from the viewport's top centre, so its cards begin at the top edge and run
    // downwards.
    auto& grid = Element(viewport.Owner(), "Grid", {0.5f, 1}, {kGridWidth, kViewport.y}, {0, 0}, {0.5f, 1});
    scroll.SetContent(&grid);
    scroll.SetDirections(false, true);
    scroll.SetMovement(qv::ui::ScrollRect::Movement::Elastic);
    scroll.SetElasticity(0.12f);
    scroll.SetInertia(true);
    scroll.SetDecelerationRate(0.135f);
    parts.ScrollRect = &scroll;
    parts.ButtonsContainer = &grid.Owner();

    auto& view = frame.Root->AddComponent<MonstersPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    view.SetParts(parts);
    return view;
}

MonsterUnlockPopupView& BuildMonsterUnlockPopupView(qv::Scene& scene, qv::GameObject* parent,
                                                    qv::ui::SpriteLibrary& sprites) {
    PopupFrame frame = BuildPopupFrame(scene, parent, "MonsterUnlockPopup", qv::ui::UiLayer::Popup(1), {1080, 1700});
    qv::GameObject& content = *frame.Content;
    MonsterUnlockPopupView::Parts parts;
    parts.Animator = frame.ShowTween;

    RotatableImage* rays[2] = {};
    int n = 0;
    // The order of this list decides which image becomes RaysA and which RaysB; a third entry
    // would overrun the array.
    for (const auto& [name, size, alpha] : {std::tuple{"RaysA", 1500.0f, 0.5f}, std::tuple{"RaysB", 1150.0f, 0.85f}}) {
        auto& area = Element(content, name, {0.5f, 0.5f}, {size, size}, {0, 120});
        auto& image = area.Owner().AddComponent<RotatableImage>();
        image.SetSprite(sprites.Get("burst"));
        image.SetColor({1, 1, 1, alpha});
        image.SetRaycastTarget(false);
        rays[n++] = &image;
    }
    parts.RaysA = rays[0];
    parts.RaysB = rays[1];

    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_blue", {1000, 240}, {0, 640});
    Localized(Label(ribbon.Owner(), "Title", "NEW MONSTER!", 92, {700, 150}, {0, 14}), "NewMonster");

    // The three sizes stand on one line, the largest in front in the middle.
    auto& preview = Element(content, "Preview", {0.5f, 0.5f}, {1080, 640}, {0, 120});
    // The stage's origin is the preview's middle; a metre of the models spans kStageScale units.
    qv::GameObject& stage = preview.Owner().CreateChild("Stage");
    auto& anchor = preview.Owner().AddComponent<qv::ui::UiModelAnchor>();
    anchor.SetTarget(&stage);
    // At 430 units a metre, the 640-unit-high preview covers about 1.5 metres of model.
    anchor.SetScale(kStageScale);
    parts.PreviewContainer = &stage;
    // The lower edges nearly meet: -110 - 165 = -275 on the left, -285 on the right and -270 in
    // the centre. The centre picture overlaps both neighbours and is created last to stay in
    // front.
    parts.LeftPicture = &Picture(preview.Owner(), "Left", sprites, "avatar_back", {330, 330}, {-345, -110});
    parts.RightPicture = &Picture(preview.Owner(), "Right", sprites, "avatar_back", {410, 410}, {330, -80});
    parts.CenterPicture = &Picture(preview.Owner(), "Center", sprites, "avatar_back", {560, 560}, {0, 10});

    auto& take = Button<CtaButton>(content, "Take", sprites, "button_green", {620, 220}, {0, -420}, "TAKE", 88, 70);
    // ButtonLabel returns null when there is no child named "Label", so this dereference depends
    // on the caption passed to Button above.
    Localized(*ButtonLabel(take.Owner()), "Take");
    auto& video = Picture(take.Owner(), "VideoIcon", sprites, "icon_play_video", {118, 118}, {0, 12}, {0, 0.5f});
    take.SetIcon({video.Owner().GetComponent<qv::ui::RectTransform>(), 20});
    parts.CtaButton = &take;

    // A text button: no plate, just outlined type, so taking stays the obvious choice.
    auto& cancelRect = Element(content, "NoThanks", {0.5f, 0.5f}, {520, 140}, {0, -640});
    // Label turns raycasts off on its text, so this clear image is what catches the touches, over
    // the full 520 by 140 area.
    auto& cancelHit = cancelRect.Owner().AddComponent<qv::ui::Image>();
    cancelHit.SetColor({1, 1, 1, 0});
    auto& cancelLabel =
        Localized(Label(cancelRect.Owner(), "Label", "NO, THANKS", 64, {520, 120}, {0, 0}, Cream), "NoThanks");
    auto& cancel = cancelRect.Owner().AddComponent<TextButton>();
    cancel.SetParts({&cancelRect, &cancelLabel, 0, 0});
    cancel.SetLayoutEnabled(false);
    parts.CancelButton = &cancel;

    auto& view = frame.Root->AddComponent<MonsterUnlockPopupView>();
    view.SetParts(parts);
    view.SetPictures(nullptr, nullptr, nullptr);
    return view;
}

void RegisterMonstersPopupTemplates(TemplateCatalog& catalog) {
    catalog.Add<MonstersPopupItemView>("MonstersPopupItem", &BuildMonstersPopupItem);
}

}  // namespace Game
