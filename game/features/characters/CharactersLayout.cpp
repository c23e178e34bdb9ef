/*
 * Builds the scene objects of the characters button, the two popups and the tooltip, and hands
 * their parts to the view components. BuildCharactersViews calls one builder per view; both popup
 * builders size their panel with GridHeight and fill it through BuildGrid, which makes each card
 * with BuildCard. Positions are offsets from the parent's centre unless an anchor says otherwise,
 * with y pointing up. The button and the tooltip are left inactive.
 */
#include "game/features/characters/CharactersLayout.h"

#include "engine/ui/UiLayer.h"
#include "game/foundation/components/SceneComponents.h"
#include "game/foundation/components/UiKit.h"
#include "game/foundation/components/WornHatView.h"
#include "game/ui/popups/PopupKit.h"
#include "game/ui/popups/RotatableImage.h"
#include "game/ui/sprites/LoadableSpriteView.h"

#include <algorithm>

namespace Game {

namespace {

using namespace PopupKit;

// Reference units. A card is a touch target well above 130 units either way.
constexpr qv::Vec2 kCard{290, 360};
constexpr float kGapX = 24;
constexpr float kGapY = 30;
// Three cards and two gaps take 3 * 290 + 2 * 24 = 918 units, which fits the 1020 wide panels; a
// fourth column would not.
constexpr int kColumns = 3;
constexpr qv::Vec4 kCardColor{0.80f, 0.74f, 1.0f, 1};  // lavender
constexpr qv::Vec4 kWornColor = Gold;

// Makes one card with the parts for all its states at once: portrait, spinner, hat, check, two
// plates and name. The index only names the object; what the card shows is set later through its
// view.
CharactersPopupButtonView& BuildCard(qv::GameObject& grid, qv::ui::SpriteLibrary& sprites, int index, qv::Vec2 at) {
    ButtonBody body = MakeButtonBody(grid, "Card" + std::to_string(index), sprites, "card_frame", kCard, at, {}, 0);
    qv::GameObject& card = body.Rect->Owner();
    auto& button = card.AddComponent<SimpleButton>();
    button.SetBackground(body.Background);
    // The frame is tinted whole (no preserved aspect: the card is its own shape).
    body.Background->SetPreserveAspect(false);

    CharactersPopupButtonView::Parts parts;
    parts.Button = &button;
    // The same image is the button's background and the border, so the view's two colours tint the
    // whole frame.
    parts.BorderImage = body.Background;
    parts.NormalColor = kCardColor;
    parts.SelectedColor = kWornColor;

    auto& portraitArea = Element(card, "Portrait", {0.5f, 0.5f}, {250, 250}, {0, 40});
    auto& picture = Picture(portraitArea.Owner(), "Picture", sprites, "avatar_back", {250, 250}, {0, 0});
    // Picture and spinner both start hidden; LoadableSpriteView gets the two below.
    picture.Owner().SetActive(false);
    auto& spinnerRect = Element(portraitArea.Owner(), "Spinner", {0.5f, 0.5f}, {110, 110}, {0, 0});
    auto& spinner = spinnerRect.Owner().AddComponent<RotatableImage>();
    spinner.SetSprite(sprites.Get("loader"));
    // The spinner lies over the card, and without this it could take taps meant for the card's
    // button.
    spinner.SetRaycastTarget(false);
    spinnerRect.Owner().AddComponent<AutoRotationComponent>().RotationSpeed = -240;
    spinnerRect.Owner().SetActive(false);
    auto& loadable = portraitArea.Owner().AddComponent<LoadableSpriteView>();
    loadable.SetParts(&picture, &spinnerRect.Owner());
    // The worn hat, over the head of the picture.
    auto& hat = Picture(portraitArea.Owner(), "WornHat", sprites, "icon_hat", {150, 150}, {0, 62});
    portraitArea.Owner().AddComponent<WornHatView>().SetImage(&hat);
    parts.LoadableSpriteView = &loadable;

    auto& check = Picture(card, "Check", sprites, "icon_check", {96, 96}, {kCard.x / 2 - 34, kCard.y / 2 - 34});
    parts.CheckIcon = &check.Owner();

    // The price in videos, on a yellow plate: yellow is a video reward.
    auto& video = Picture(card, "VideoPlate", sprites, "button_yellow", {240, 92}, {0, -kCard.y / 2 + 56});
    video.SetPreserveAspect(false);
    video.SetType(qv::ui::Image::Type::Sliced);
    video.SetBorderScale(0.5f);
    Picture(video.Owner(), "Icon", sprites, "icon_play_video", {62, 62}, {-62, 5});
    auto& counter = Label(video.Owner(), "Counter", "0/0", 50, {120, 70}, {34, 5});
    parts.VideoButton = &video.Owner();
    parts.VideoCounter = &counter;

    // The feature that awards it, on a plate of the feature's colour.
    auto& feature = Picture(card, "FeaturePlate", sprites, "button_white", {262, 92}, {0, -kCard.y / 2 + 56});
    feature.SetPreserveAspect(false);
    feature.SetType(qv::ui::Image::Type::Sliced);
    feature.SetBorderScale(0.5f);
    auto& featureText = Label(feature.Owner(), "Feature", "", 36, {232, 70}, {0, 5});
    // Feature names differ in length, so the text is fitted to the plate instead of keeping size
    // 36.
    featureText.SetBestFit(true, 18);
    parts.FeatureButton = &feature.Owner();
    parts.FeatureText = &featureText;
    parts.FeatureButtonColor = &feature;

    // The name is centred at y -128 and both plates at -124, so the three share one strip and only
    // one of them can be readable at a time.
    parts.NameText = &Label(card, "Name", "", 46, {260, 64}, {0, -kCard.y / 2 + 52}, White);

    auto& view = card.AddComponent<CharactersPopupButtonView>();
    view.SetParts(parts);
    // Gives the card a defined look before its real state is known; it needs the parts set just
    // above.
    view.SetState(CharacterButtonState::Unlocked);
    return view;
}

/// The cards, three to a row, centred on `centre`; returns them in grid order.
std::vector<CharactersPopupButtonView*> BuildGrid(qv::GameObject& parent, qv::ui::SpriteLibrary& sprites, int count,
                                                  qv::Vec2 centre) {
    // GridHeight clamps the same way; if the two differed, the panel would no longer fit its
    // cards.
    count = std::clamp(count, 0, kMaxCharacterCards);
    // Rounds up: 7 cards give (7 + 2) / 3 = 3 rows, and 0 cards give none.
    const int rows = (count + kColumns - 1) / kColumns;
    auto& grid = Element(parent, "Grid", {0.5f, 0.5f},
                         {kColumns * kCard.x + (kColumns - 1) * kGapX, rows * kCard.y + std::max(0, rows - 1) * kGapY},
                         centre);
    std::vector<CharactersPopupButtonView*> cards;
    for (int i = 0; i < count; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        // Offsets are counted from the middle of the grid. In a grid of 9, card 0 sits at (-314,
        // 390) and card 4 at (0, 0). A short last row fills from the left, so the seventh card of
        // 7 sits at (-314, -390).
        const qv::Vec2 at{(static_cast<float>(column) - (kColumns - 1) * 0.5f) * (kCard.x + kGapX),
                          ((rows - 1) * 0.5f - static_cast<float>(row)) * (kCard.y + kGapY)};
        cards.push_back(&BuildCard(grid.Owner(), sprites, i, at));
    }
    return cards;
}

// The height BuildGrid will use, needed before the grid exists because the panel and frame are
// sized first. Nine cards give 3 * 360 + 2 * 30 = 1140; with none, the max keeps the missing gap
// from making the height negative.
float GridHeight(int count) {
    const int rows = (std::clamp(count, 0, kMaxCharacterCards) + kColumns - 1) / kColumns;
    return rows * kCard.y + std::max(0, rows - 1) * kGapY;
}

}  // namespace

// The fade group, show tween and view sit on the outer object and the button on a child, so the
// animation of appearing and the reaction to a press work on separate objects.
CharactersButtonView& BuildCharactersButtonView(qv::GameObject& headsUp, qv::ui::SpriteLibrary& sprites) {
    // Below the top-left corner, where the settings button sits.
    auto& root = Element(headsUp, "CharactersButton", {0, 1}, {190, 190}, {120, -330});
    auto& group = root.Owner().AddComponent<qv::ui::CanvasGroup>();
    ButtonBody body = MakeButtonBody(root.Owner(), "Characters", sprites, "button_square_blue", {170, 176}, {0, 0}, {}, 0);
    auto& button = body.Rect->Owner().AddComponent<SimpleButton>();
    button.SetBackground(body.Background);
    Picture(body.Rect->Owner(), "Icon", sprites, "icon_character", {118, 118}, {0, 10});
    auto& badge = Picture(root.Owner(), "Counter", sprites, "badge_dot", {80, 80}, {66, 66});
    auto& count = Label(badge.Owner(), "Count", "0", 44, {74, 60}, {0, 3});
    // Hidden until SetCounter gets a count above zero, so the placeholder "0" isn't seen.
    badge.Owner().SetActive(false);

    auto& view = root.Owner().AddComponent<CharactersButtonView>();
    view.SetCanvasGroup(&group);
    view.SetShowTween(&UiKit::PopIn(root.Owner(), 0.25f));
    view.SetParts(&button, &badge.Owner(), &count);
    // Starts inactive; CharactersButtonController shows it when a level loads and the button is
    // available.
    root.Owner().SetActive(false);
    return view;
}

// Lays out the introduction from the grid's height outwards, so another number of characters moves
// the ribbon, hint and button along with the panel's edges.
CharactersIntroPopupView& BuildCharactersIntroPopupView(qv::Scene& scene, qv::GameObject* parent,
                                                        qv::ui::SpriteLibrary& sprites, int characters) {
    const float grid = GridHeight(characters);
    // The 200 spare units leave 100 above and below the grid. Moving the grid down by 40 makes
    // that 140 above, where the hint goes, and 60 below. Nine cards give a panel 1340 high.
    const float panelHeight = grid + 200;
    PopupFrame frame = BuildPopupFrame(scene, parent, "CharactersIntroPopup", qv::ui::UiLayer::Popup(0),
                                       {1080, panelHeight + 640});
    qv::GameObject& content = *frame.Content;

    auto& panel = Picture(content, "Panel", sprites, "panel_popup", {1020, panelHeight}, {0, -20});
    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_blue", {1000, 240}, {0, panelHeight / 2 + 110});
    Localized(Label(ribbon.Owner(), "Title", "CHOOSE YOUR HERO", 80, {700, 140}, {0, 14}), "ChooseHero");
    Localized(Label(content, "Hint", "Every hero is free today!", 50, {900, 80}, {0, panelHeight / 2 - 60}, Cream), "FreeHeroes");
    std::vector<CharactersPopupButtonView*> cards = BuildGrid(panel.Owner(), sprites, characters, {0, -40});

    // Stands below the panel, not on it: the panel ends at -panelHeight / 2 - 20 and the button's
    // top is 35 units lower.
    auto& confirm = Button<SimpleButton>(content, "Continue", sprites, "button_green", {560, 190},
                                         {0, -panelHeight / 2 - 150}, "CONTINUE", 76);
    Localized(*ButtonLabel(confirm.Owner()), "Continue");

    auto& view = frame.Root->AddComponent<CharactersIntroPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    view.SetParts({cards, &confirm});
    return view;
}

// Builds the collection popup and, inside its content, the tooltip. The tooltip is a view of its
// own, so it is returned through tooltipOut, which may be null when the caller doesn't need it.
CharactersPopupView& BuildCharactersPopupView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites,
                                              int characters, CharactersTooltipView** tooltipOut) {
    const float grid = GridHeight(characters);
    // The grid is centred here, so the 140 spare units give 70 above and 70 below it.
    const float panelHeight = grid + 140;
    PopupFrame frame = BuildPopupFrame(scene, parent, "CharactersPopup", qv::ui::UiLayer::Popup(0), {1080, panelHeight + 420});
    qv::GameObject& content = *frame.Content;

    auto& panel = Picture(content, "Panel", sprites, "panel_popup", {1020, panelHeight}, {0, -60});
    // The panel's top edge is at panelHeight / 2 - 60; a ribbon 240 high centred 120 above that
    // rests exactly on it.
    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_blue", {1000, 240}, {0, panelHeight / 2 + 60});
    Localized(Label(ribbon.Owner(), "Title", "CHARACTERS", 84, {680, 140}, {0, 14}), "Characters");
    std::vector<CharactersPopupButtonView*> cards = BuildGrid(panel.Owner(), sprites, characters, {0, 0});

    // Red is close: a round red button on the panel's top right corner.
    auto& close = Button<SimpleButton>(content, "Close", sprites, "button_square_red", {140, 146},
                                       {1020 / 2 - 50, panelHeight / 2 - 60 + 10});
    // The button's centre is 50 units in from the panel's right edge and 10 above its top edge.
    Picture(close.Owner(), "Icon", sprites, "icon_close", {78, 78}, {0, 8});

    // The note over the grid; tapping it anywhere puts it away.
    auto& note = Element(content, "Tooltip", {0.5f, 0.5f}, {820, 300}, {0, -60});
    auto& noteGroup = note.Owner().AddComponent<qv::ui::CanvasGroup>();
    // The button covers the whole 820 by 300 note, which is what lets a tap anywhere on it count.
    ButtonBody plate = MakeButtonBody(note.Owner(), "Note", sprites, "panel_cream", {820, 300}, {0, 0}, {}, 0);
    auto& noteButton = plate.Rect->Owner().AddComponent<SimpleButton>();
    noteButton.SetBackground(plate.Background);
    // A scale of 1 keeps so large a plate from changing size when pressed.
    noteButton.SetZoomScale(1);
    auto& noteText = Label(plate.Rect->Owner(), "Text", "", 58, {740, 240}, {0, 0}, White);
    // The plate is light, so the white letters are recoloured with the outline's colour and the
    // outline itself is switched off.
    noteText.SetColor(Outline);
    noteText.SetOutline({0, 0, 0, 0}, 0);
    auto& tooltip = note.Owner().AddComponent<CharactersTooltipView>();
    tooltip.SetCanvasGroup(&noteGroup);
    tooltip.SetShowTween(&UiKit::PopIn(note.Owner(), 0.2f));
    tooltip.SetParts(&noteButton, &noteText);
    // Hidden last, once its parts are in place, so opening the popup doesn't show an empty note.
    note.Owner().SetActive(false);
    if (tooltipOut) *tooltipOut = &tooltip;

    auto& view = frame.Root->AddComponent<CharactersPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    view.SetParts({cards, &close});
    return view;
}

// Builds all four views in one call with the same number of characters, so both popups get equally
// many cards.
CharactersViews BuildCharactersViews(qv::Scene& scene, qv::GameObject& headsUp, qv::GameObject* popups,
                                     qv::ui::SpriteLibrary& sprites, int characters) {
    CharactersViews views;
    views.Button = &BuildCharactersButtonView(headsUp, sprites);
    views.IntroPopup = &BuildCharactersIntroPopupView(scene, popups, sprites, characters);
    // The call also fills views.Tooltip through the pointer, as the tooltip is made inside this
    // popup.
    views.Popup = &BuildCharactersPopupView(scene, popups, sprites, characters, &views.Tooltip);
    return views;
}

}  // namespace Game
