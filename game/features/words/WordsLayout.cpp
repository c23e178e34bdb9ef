/*
 * Assembles the word's objects in code, part by part, and hands the finished parts to the view
 * components through SetParts. The screen builders share LetterBox, so the boxes of the strip and
 * of the popup look alike at different sizes. Parts that depend on the word's state are built in a
 * resting state, such as a hidden claim button or an empty bar, for the views to switch. The
 * letter on the track is built apart from the screens, through the template catalog.
 */
#include "game/features/words/WordsLayout.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiLayer.h"
#include "framework/components/CountDownTimer.h"
#include "game/foundation/components/UiKit.h"
#include "game/foundation/settings/WordsSettings.h"
#include "game/services/localization/SimpleLayout.h"
#include "game/ui/popups/PopupKit.h"

#include <memory>
#include <string>

namespace Game {

namespace {

using namespace PopupKit;

// Reference units.
constexpr qv::Vec2 kPopupBox{104, 120};
// Serves both the row's width and the layout's spacing, so the two agree.
constexpr float kPopupBoxGap = 12;
constexpr float kPanelWidth = 1000;
constexpr float kPanelHeight = 1040;
// Y grows upwards from the centre of the popup's content, so the panel sits 40 units below the
// middle.
constexpr float kPanelY = -40;
/// The strip's boxes are the preview's constants: 100 units with 20 either side.
constexpr float kStripBox = 100;
// Also the margin at both ends of the strip and the inset of its progress bar.
constexpr float kStripGap = 20;
constexpr float kStripHeight = 176;

/// One letter box: the plain look with a dark letter, the lit look over it with a white one.
WordsUiLetterView& LetterBox(qv::GameObject& parent, const std::string& name, qv::ui::SpriteLibrary& sprites, qv::Vec2 size,
                             qv::Vec2 position, float textSize) {
    auto& box = Picture(parent, name, sprites, "letter_box", size, position);
    // The text area is 80% of the box's height and raised by 4% of it: for the popup's 120 units,
    // 96 high and 4.8 up.
    auto& plain = Label(box.Owner(), "Letter", "A", textSize, {size.x, size.y * 0.8f}, {0, size.y * 0.04f}, Outline);
    plain.SetOutline({0, 0, 0, 0}, 0);
    // The lit look is a child with a letter of its own, so switching this one object changes box
    // and letter together. It starts off, which leaves the plain look.
    auto& found = Picture(box.Owner(), "Found", sprites, "letter_box_found", size, {0, 0});
    auto& lit = Label(found.Owner(), "Letter", "A", textSize, {size.x, size.y * 0.8f}, {0, size.y * 0.04f});
    found.Owner().SetActive(false);
    auto& view = box.Owner().AddComponent<WordsUiLetterView>();
    // Both labels are handed over, because either can be the visible one and both have to carry
    // the word's letter.
    view.SetParts({&plain, &lit}, &found.Owner());
    return view;
}

// The canvas group and the pop-in tween sit on the root, so the badge, the timer and the claim
// plate fade and pop together with the button.
WordsButtonView& BuildButton(qv::GameObject& headsUp, qv::ui::SpriteLibrary& sprites) {
    // The button is anchored to the top right corner of this area. Its centre lies 120 units in
    // and it is 190 wide, which leaves 120 - 95 = 25 units to the right edge.
    auto& safe = UiKit::Stretch(headsUp, "WordsButtonArea");
    safe.Owner().AddComponent<qv::ui::SafeArea>();
    // The right column's fourth slot: under the monsters, the no-advertisements and the tournament buttons,
    // clear of the tournament's countdown.
    auto& root = Element(safe.Owner(), "WordsButton", {1, 1}, {190, 190}, {-120, -975});
    auto& group = root.Owner().AddComponent<qv::ui::CanvasGroup>();
    ButtonBody body = MakeButtonBody(root.Owner(), "Words", sprites, "button_square_yellow", {170, 176}, {0, 0}, {}, 0);
    auto& button = body.Rect->Owner().AddComponent<SimpleButton>();
    button.SetBackground(body.Background);
    Picture(body.Rect->Owner(), "Icon", sprites, "icon_words", {122, 122}, {0, 10});
    auto& badge = Picture(root.Owner(), "Badge", sprites, "badge_dot", {80, 80}, {-66, 66});
    Label(badge.Owner(), "Mark", "!", 50, {74, 60}, {0, 3});
    badge.Owner().SetActive(false);
    // Under the button: the time left, or the call to claim.
    auto& timerBack = Picture(root.Owner(), "TimerBack", sprites, "balance_back", {228, 62}, {0, -104});
    timerBack.SetColor({1, 1, 1, 0.95f});
    auto& timerText = Label(timerBack.Owner(), "Time", "00m:00s", 38, {212, 54}, {0, 2});
    // Best fit lets a longer time shrink, down to size 24, instead of running over the plate.
    timerText.SetBestFit(true, 24);
    auto& timer = timerBack.Owner().AddComponent<Zelmo::CountDownTimer>();
    timer.SetText(&timerText);
    // Stands at the same place and width as the timer's plate, so only one of the two should be
    // visible at a time.
    auto& claim = Picture(root.Owner(), "ClaimBack", sprites, "button_green", {228, 68}, {0, -104});
    auto& claimText = Label(claim.Owner(), "Claim", "CLAIM", 40, {210, 56}, {0, 4});
    claimText.SetBestFit(true, 24);
    Localized(claimText, "Claim");
    claim.Owner().SetActive(false);
    auto& view = root.Owner().AddComponent<WordsButtonView>();
    view.SetCanvasGroup(&group);
    view.SetShowTween(&UiKit::PopIn(root.Owner(), 0.25f));
    view.SetParts(&button, &badge.Owner(), &claim.Owner(), &timer);
    root.Owner().SetActive(false);
    return view;
}

// The parts are gathered in one struct while the tree grows and handed over at the end, so a new
// part has to be filled in before SetParts is called.
WordsPopupView& BuildPopup(qv::Scene& scene, qv::GameObject* popups, qv::ui::SpriteLibrary& sprites) {
    // The content is 360 units taller than the panel, which makes 1400 and reaches 700 above the
    // middle. The ribbon needs that room: its top edge lies at 480 + 70 + 120 = 670.
    PopupFrame frame = BuildPopupFrame(scene, popups, "WordsPopup", qv::ui::UiLayer::Popup(0), {1080, kPanelHeight + 360});
    qv::GameObject& content = *frame.Content;
    WordsPopupView::Parts parts;

    // The frame's blocker doubles as a button. A zoom scale of 1 keeps it at its size when
    // pressed, as anything else would visibly scale the whole backdrop.
    auto& screen = frame.Blocker->Owner().AddComponent<SimpleButton>();
    screen.SetZoomScale(1);
    parts.ScreenButton = &screen;

    auto& panel = Picture(content, "Panel", sprites, "panel_popup", {kPanelWidth, kPanelHeight}, {0, kPanelY});
    // The panel has to fill its 1000 by 1040 units whatever the proportions of its sprite.
    panel.SetPreserveAspect(false);
    // The panel's top edge, -40 + 520 = 480. The rows from the ribbon down to the prize are placed
    // as offsets from it.
    const float top = kPanelY + kPanelHeight / 2;
    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_blue", {1000, 240}, {0, top + 70});
    auto& title = Label(ribbon.Owner(), "Title", "WORD OF THE DAY", 80, {720, 140}, {0, 14});
    title.SetBestFit(true, 44);
    Localized(title, "Words");

    // The time left, under the ribbon.
    auto& timerRow = Element(content, "Timer", {0.5f, 0.5f}, {520, 80}, {0, top - 110});
    Picture(timerRow.Owner(), "Clock", sprites, "icon_clock", {70, 70}, {-170, 0});
    auto& timerText = Label(timerRow.Owner(), "Time", "00m:00s", 54, {330, 72}, {50, 0}, Cream);
    timerText.SetBestFit(true, 30);
    auto& timer = timerRow.Owner().AddComponent<Zelmo::CountDownTimer>();
    timer.SetText(&timerText);
    parts.Timer = &timer;

    // The word's boxes, centred on the letters the word has.
    const int boxes = WordsSettings::MaxWordLength;
    // There is one gap fewer than there are boxes: a maximum of 5 letters, for example, would need
    // 5 * 104 + 4 * 12 = 568 units.
    auto& row = Element(content, "Letters", {0.5f, 0.5f}, {boxes * kPopupBox.x + (boxes - 1) * kPopupBoxGap, kPopupBox.y},
                        {0, top - 250});
    std::vector<qv::ui::RectTransform*> slots;
    for (int i = 0; i < boxes; ++i) {
        WordsUiLetterView& box = LetterBox(row.Owner(), "Letter" + std::to_string(i), sprites, kPopupBox, {0, 0}, 76);
        // Views and slots are filled in the same pass, so an index means the same box in both
        // lists.
        parts.LetterViews.push_back(&box);
        slots.push_back(box.Owner().GetComponent<qv::ui::RectTransform>());
    }
    // The boxes were all created at {0, 0}. It is this layout that spreads them out around the
    // middle of the row.
    auto& layout = row.Owner().AddComponent<SimpleLayout>();
    layout.SetAlignment(SimpleLayout::LayoutAlignment::Horizontal);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    layout.SetSpacing(kPopupBoxGap);
    layout.SetChildren(slots);
    parts.LettersLayout = &layout;

    auto& barBack = Picture(content, "ProgressBack", sprites, "progress_back", {700, 60}, {0, top - 380});
    auto& fill = Picture(barBack.Owner(), "Fill", sprites, "progress_fill_green", {684, 46}, {0, 0});
    // A filled image is cut off by its fill amount and not resized, so 0 shows no bar and 0.5
    // shows half of it.
    fill.SetType(qv::ui::Image::Type::Filled);
    fill.SetFillMethod(qv::ui::FillMethod::Horizontal);
    fill.SetFillAmount(0);
    parts.ProgressBar = &fill;

    // The prize, on a cream card.
    auto& card = Picture(content, "Prize", sprites, "panel_cream", {640, 330}, {0, top - 610});
    card.SetPreserveAspect(false);
    auto& prizeTitle = Label(card.Owner(), "Title", "Prize", 50, {560, 70}, {0, 125});
    prizeTitle.SetColor(Outline);
    prizeTitle.SetOutline({0, 0, 0, 0}, 0);
    Localized(prizeTitle, "WordsPrize");
    auto& glow = Picture(card.Owner(), "Glow", sprites, "glow", {300, 300}, {0, -30});
    glow.SetColor({1, 0.93f, 0.55f, 0.8f});
    auto& skin = Element(card.Owner(), "Skin", {0.5f, 0.5f}, {230, 230}, {0, -35});
    auto& skinImage = skin.Owner().AddComponent<qv::ui::Image>();
    // The skin's picture is set later, so it keeps its own proportions inside the 230 unit square.
    skinImage.SetPreserveAspect(true);
    // The picture is for show only and must not catch touches.
    skinImage.SetRaycastTarget(false);
    parts.PrizeSkinImage = &skinImage;
    // Takes the same place on the card as the skin, since the prize is shown as one or the other.
    // The gems start hidden and the skin's object starts active.
    auto& gems = Element(card.Owner(), "Gems", {0.5f, 0.5f}, {560, 230}, {0, -35});
    Picture(gems.Owner(), "Picture", sprites, "reward_gems", {200, 170}, {-120, 0});
    auto& gemsText = Label(gems.Owner(), "Amount", "0", 84, {300, 110}, {120, 0}, Gold);
    gemsText.SetBestFit(true, 40);
    parts.PrizeGemsObject = &gems.Owner();
    parts.PrizeGemsText = &gemsText;
    gems.Owner().SetActive(false);

    // Under the prize: the call to collect, or the claim once the word is done.
    const float bottom = kPanelY - kPanelHeight / 2;
    auto& collect = Label(content, "CollectLetters", "Find the letters on the track!", 50, {900, 80}, {0, bottom + 130}, Cream);
    collect.SetBestFit(true, 28);
    Localized(collect, "WordsCollectLetters");
    parts.CollectLettersLabel = &collect.Owner();
    // Where the countdown stood: a complete word has no time left to show.
    auto& completed = Label(content, "Completed", "Word complete!", 62, {900, 84}, {0, top - 110}, Gold);
    completed.SetBestFit(true, 30);
    Localized(completed, "WordsCompleted");
    completed.Owner().SetActive(false);
    parts.CompletedText = &completed;
    // Green is a plain claim.
    auto& claim = Button<SimpleButton>(content, "ClaimWord", sprites, "button_green", {520, 180}, {0, bottom + 140}, "CLAIM", 72);
    Localized(*ButtonLabel(claim.Owner()), "Claim");
    claim.Owner().SetActive(false);
    parts.ClaimButton = &claim;

    // Centred at {450, 490}, close to the panel's top right corner at {500, 480}, so that it
    // straddles the edge. It has no caption, hence the icon added below.
    auto& close = Button<SimpleButton>(content, "Close", sprites, "button_square_red", {140, 146},
                                       {kPanelWidth / 2 - 50, top + 10});
    Picture(close.Owner(), "Icon", sprites, "icon_close", {78, 78}, {0, 8});
    parts.CloseButton = &close;

    auto& view = frame.Root->AddComponent<WordsPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    view.SetParts(parts);
    return view;
}

// The view sits on the stretched area and receives the strip as a part, so the strip can slide
// while its parent stays in place.
WordsPreviewRootView& BuildPreview(qv::GameObject& headsUp, qv::ui::SpriteLibrary& sprites) {
    auto& area = UiKit::Stretch(headsUp, "WordsPreview");
    area.Owner().AddComponent<qv::ui::SafeArea>();
    // Just off the right edge at X 0; it slides in by its own width over the words button's own row, so the
    // tournament button above, whose stars fly at the same moment after a level, stays in view.
    const int boxes = WordsSettings::MaxWordLength;
    // There is one gap more than there are boxes, because both ends have a margin: 5 boxes would
    // take 5 * 100 + 6 * 20 = 620 units.
    const float width = boxes * kStripBox + (boxes + 1) * kStripGap;
    // The pivot on the strip's left edge is what makes X 0 mean off screen. With a centred pivot
    // half of the strip would be in view.
    auto& strip = Element(area.Owner(), "Strip", {1, 1}, {width, kStripHeight}, {0, -1008}, {0, 0.5f});
    auto& back = Picture(strip.Owner(), "Back", sprites, "panel_inner", {width, kStripHeight}, {0, 0});
    back.SetPreserveAspect(false);
    // Stretched, the back follows the strip's size when a shorter word narrows it.
    back.Owner().GetComponent<qv::ui::RectTransform>()->Stretch();
    std::vector<WordsUiLetterView*> letters;
    for (int i = 0; i < boxes; ++i) {
        // Box centres are measured from the strip's left edge: 20 + 50 = 70 for the first, 190 for
        // the second, then every 120 units.
        const float x = kStripGap + kStripBox / 2 + static_cast<float>(i) * (kStripBox + kStripGap);
        // Raised 16 units above the strip's middle to leave room for the progress bar along the
        // foot.
        auto& slot = Element(strip.Owner(), "Slot" + std::to_string(i), {0, 0.5f}, {kStripBox, kStripBox * 1.15f}, {x, 16});
        letters.push_back(&LetterBox(slot.Owner(), "Letter", sprites, {kStripBox, kStripBox * 1.15f}, {0, 0}, 74));
    }
    // The bar spans the strip, whatever width the word gives it.
    auto& barBack = Picture(strip.Owner(), "ProgressBack", sprites, "progress_back", {0, 24}, {0, 22});
    barBack.SetPreserveAspect(false);
    auto* barRect = barBack.Owner().GetComponent<qv::ui::RectTransform>();
    barRect->SetAnchors({0, 0}, {1, 0});
    // With anchors at both lower corners, the X value is added to the strip's width: -40 leaves 20
    // units free at each end. Both anchors share the same Y, so 24 is simply the height.
    barRect->SetSizeDelta({-2 * kStripGap, 24});
    auto& fill = Picture(barBack.Owner(), "Fill", sprites, "progress_fill_green", {0, 0}, {0, 0});
    fill.SetPreserveAspect(false);
    auto* fillRect = fill.Owner().GetComponent<qv::ui::RectTransform>();
    fillRect->SetAnchors({0, 0}, {1, 1});
    // Four units less on each side, so a rim of the bar's back stays visible around the fill.
    fillRect->SetSizeDelta({-8, -8});
    fill.SetType(qv::ui::Image::Type::Filled);
    fill.SetFillMethod(qv::ui::FillMethod::Horizontal);
    fill.SetFillAmount(0);
    auto& view = area.Owner().AddComponent<WordsPreviewRootView>();
    view.SetParts(&strip, &fill, letters);
    return view;
}

}  // namespace

// The button is built first because SetCovered needs its canvas group. The distance 120 + 95 = 215
// runs from the right edge to the button's left edge and repeats numbers from BuildButton, so
// moving or resizing the button means changing it here too.
WordsViews BuildWordsViews(qv::Scene& scene, qv::GameObject& headsUp, qv::GameObject* popups, qv::ui::SpriteLibrary& sprites) {
    WordsViews views;
    views.Button = &BuildButton(headsUp, sprites);
    views.Preview = &BuildPreview(headsUp, sprites);
    // The strip has covered the button once it is in by the button's width and its margin.
    views.Preview->SetCovered(views.Button->Owner().GetComponent<qv::ui::CanvasGroup>(), 120 + 190.0f / 2);
    views.Popup = &BuildPopup(scene, popups, sprites);
    return views;
}

WordsLetterView& BuildWordsLetterTemplate(qv::Scene& scene, qv::GameObject* parent) {
    // With no parent given, the letter becomes an object of the scene itself.
    qv::GameObject& root = parent ? parent->CreateChild("Letter") : scene.CreateObject("Letter");
    // Wide enough that the squad running beside the letter's lane still brushes it.
    auto& trigger = root.AddComponent<qv::SphereCollider>(0.95f);
    trigger.SetTrigger(true);
    // Raised by its own radius, the sphere rests on the letter's origin instead of sinking halfway
    // below it.
    trigger.SetCenter({0, 0.95f, 0});
    // The mesh is a child of its own, so the view can turn it and scale it to 0 while the trigger
    // and the sparkle keep their size.
    qv::GameObject& mesh = root.CreateChild("Mesh");
    auto& renderer = mesh.AddComponent<qv::MeshRenderer>();
    renderer.SetOutline(true, 3.0f);
    qv::GameObject& fx = root.CreateChild("CollectFX");
    fx.SetLocalPosition({0, 0.9f, 0});
    qv::ParticleSettings sparkle = qv::ParticleEmitter::Sparkles();
    sparkle.startColor = {1, 0.85f, 0.3f, 1};
    sparkle.palette = {sparkle.startColor, qv::Vec4(1, 1, 1, 1), qv::Vec4(0.55f, 0.9f, 1, 1)};
    sparkle.speed = 3;
    sparkle.lifetime = 0.55f;
    sparkle.startSize = 0.35f;
    fx.AddComponent<qv::ParticleEmitter>(sparkle);
    auto& view = root.AddComponent<WordsLetterView>();
    view.SetParts(&renderer, ParticleEffect(&fx, 30), &trigger);
    return view;
}

void RegisterWordsTemplates(TemplateCatalog& catalog) { catalog.Add<WordsLetterView>("Letter", &BuildWordsLetterTemplate); }

}  // namespace Game
