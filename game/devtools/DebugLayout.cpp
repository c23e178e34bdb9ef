/*
 * Assembles the tools' interface in code, from canvases and popup frames down to single buttons.
 * Each view builder creates its objects first, gathers pointers to the parts that matter, and
 * hands them to a view component added near the end; the scene's objects hold the parts, and the
 * views are only given pointers to them. BuildDebugViews picks which builders run. The panel's
 * rows share one set of column positions and a few row helpers, while the switch and slider
 * templates are registered by name so that rows can be made later from the catalog.
 */
#include "game/devtools/DebugLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/devtools/CreativeTextSettings.h"
#include "game/devtools/CreativeTextView.h"
#include "game/devtools/DebugColorButton.h"
#include "game/devtools/DebugConsoleView.h"
#include "game/devtools/DebugPanelView.h"
#include "game/devtools/DebugSettings.h"
#include "game/devtools/DebugSlider.h"
#include "game/devtools/DevPopup.h"
#include "game/devtools/FpsCounterView.h"
#include "game/foundation/components/Switcher.h"
#include "game/foundation/components/UiKit.h"
#include "game/foundation/settings/SettingsContainer.h"
#include "game/foundation/settings/TemplateCatalog.h"
#include "game/ui/popups/PopupKit.h"

#include <charconv>
#include <stdexcept>

namespace Game {

namespace {

using namespace PopupKit;

// Horizontal positions are measured from the middle of the parent. Labels span -490 to -240, which
// leaves 20 before the controls start at -220; the controls then have 690 up to 470. The row
// helpers and the scrolling test below all work from these edges, so moving one changes where rows
// shrink or scroll.
constexpr float kLabelX = -490;     // left edge of a row's label
constexpr float kLabelWidth = 250;
constexpr float kControlsX = -220;  // left edge of a row's controls
constexpr float kControlsRight = 470;  // right edge of a row's controls, inside the panel's rim
constexpr float kSwitchLabelWidth = 560;
constexpr qv::Vec4 kSheet{0.09f, 0.05f, 0.2f, 1};

qv::ui::Text& RowLabel(qv::GameObject& parent, const std::string& name, const std::string& text, float y) {
    // The label is placed by its centre, hence half the width added to the left edge: -490 + 125 =
    // -365.
    auto& label = Label(parent, name, text, 44, {kLabelWidth, 110}, {kLabelX + kLabelWidth / 2, y});
    label.SetAlignment(qv::ui::Text::HAlign::Left, qv::ui::Text::VAlign::Middle);
    label.SetBestFit(true, 28);
    return label;
}

/// A row of square buttons from the controls' edge, `size` apart by `gap`, shrunk together (to no less than
/// 0.8 of their size) when that many would run past the panel's right edge; `make` gets each button's centre
/// and the scale it is drawn at.
template <class Make>
void ButtonRow(int count, float y, float size, float gap, Make make) {
    // There is a gap between neighbours but none after the last button, so one gap is taken off:
    // five buttons of 120 with gaps of 16 take 5 * 136 - 16 = 664.
    const float width = static_cast<float>(count) * (size + gap) - gap;
    // Six such buttons need 800 and have 690, so they are drawn at 690 / 800 = 0.8625. The count
    // is tested first because an empty row has a width of -gap, and a row that fits stays at 1 and
    // is never enlarged.
    const float fit = count > 0 && width > kControlsRight - kControlsX ? (kControlsRight - kControlsX) / width : 1.0f;
    const float scale = fit < 0.8f ? 0.8f : fit;
    for (int i = 0; i < count; ++i)
        make(i, qv::Vec2{kControlsX + (size / 2 + static_cast<float>(i) * (size + gap)) * scale, y}, scale);
}

/// A row of full-sized square buttons in a strip that scrolls sideways, for more than the panel's width holds;
/// `make` gets the strip's content, each button's centre in it, and scale 1.
template <class Make>
void ScrollingButtonRow(qv::GameObject& parent, const std::string& name, int count, float y, float size, float gap, Make make) {
    const float room = kControlsRight - kControlsX;
    const float width = static_cast<float>(count) * (size + gap) - gap;
    // The viewport is centred on the controls' area, and the 24 added to the height leaves 12
    // above and below the buttons.
    auto& viewport = Element(parent, name, {0.5f, 0.5f}, {room, size + 24}, {kControlsX + room / 2, y});
    auto& hit = viewport.Owner().AddComponent<qv::ui::Image>();
    hit.SetColor({1, 1, 1, 0});  // the gaps between buttons take drags too
    auto& scroll = viewport.Owner().AddComponent<qv::ui::ScrollRect>();
    // Anchored and pivoted at its left edge, the strip starts flush with the viewport, so the
    // first button is in sight and the surplus width lies to the right.
    auto& strip = Element(viewport.Owner(), "Buttons", {0, 0.5f}, {width, size + 24}, {0, 0}, {0, 0.5f});
    scroll.SetContent(&strip);
    scroll.SetDirections(true, false);
    scroll.SetMovement(qv::ui::ScrollRect::Movement::Elastic);
    scroll.SetElasticity(0.12f);
    scroll.SetInertia(true);
    scroll.SetDecelerationRate(0.135f);
    // Centres are measured from the strip's middle here, not from the panel's. Ten buttons of 130
    // with gaps of 14 make a strip 1426 wide, and the first centre is -713 + 65 = -648.
    for (int i = 0; i < count; ++i)
        make(strip.Owner(), i, qv::Vec2{-width / 2 + size / 2 + static_cast<float>(i) * (size + gap), 0}, 1.0f);
}

}  // namespace

qv::Vec4 ColorOfText(const std::string& text) {
    unsigned value = 0;
    // The length check comes first, so text[0] and the six digits after it are known to exist.
    // Short forms such as "#fff" end here as white.
    if (text.size() != 7 || text[0] != '#') return {1, 1, 1, 1};
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
    // from_chars stops at the first character that is no hex digit and still reports success if it
    // has read some, so "#12x456" would pass as 0x12. Requiring the end to be reached rejects it.
    if (error != std::errc() || end != text.data() + 7) return {1, 1, 1, 1};
    return UiKit::UiColor(value);
}

Switcher& BuildDebugSwitcher(qv::Scene&, qv::GameObject* parent) {
    // The parent is a pointer because the template signature has it so, but a row cannot stand
    // without one. The scene is not used.
    if (!parent) throw std::logic_error("DebugSwitcher: a switch row needs a parent");
    Switcher& row = BuildSwitcher(*parent, "Switcher", "", kSwitchLabelWidth, {0, 0});
    // The row's own rectangle is the track's parent: the layout group places it by its size.
    qv::GameObject& rowObject = *row.Owner().Parent();
    // The preferred width is the caption's 560, 30 more and 200 more, 790 in all. Without a
    // preferred size the layout group would have no measure of the whole row.
    rowObject.AddComponent<qv::ui::LayoutElement>().SetPreferred({kSwitchLabelWidth + 30 + 200, 108});
    return row;
}

DebugSlider& BuildDebugSliderRow(qv::GameObject& parent, qv::ui::SpriteLibrary& sprites, const std::string& name,
                                 const std::string& label, qv::Vec2 position) {
    auto& row = Element(parent, name, {0.5f, 0.5f}, {1000, 120}, position);
    // The template passes an empty label and gets no label object at all; the space to the left of
    // the track stays empty.
    if (!label.empty()) RowLabel(row.Owner(), "Label", label, 0);
    constexpr float kTrackWidth = 500;
    // The track runs from -220 to 280, its centre being -220 + 250 = 30. The value's text is
    // centred at 390 and 180 wide, so it starts at 300, clear of the track.
    auto& track = Picture(row.Owner(), "Track", sprites, "progress_back", {kTrackWidth, 44}, {kControlsX + kTrackWidth / 2, 0});
    track.SetPreserveAspect(false);
    track.SetRaycastTarget(true);  // the track takes the presses and the drags
    auto& fill = Picture(track.Owner(), "Fill", sprites, "progress_fill_blue", {0, 32}, {0, 0}, {0, 0.5f});
    fill.SetPreserveAspect(false);
    auto* fillRect = fill.Owner().GetComponent<qv::ui::RectTransform>();
    // With the pivot on the left edge, a change of width moves only the right end of the fill. It
    // starts at zero width, 6 inside the track's left end.
    fillRect->SetPivot({0, 0.5f});
    fillRect->SetAnchoredPosition({6, 0});
    auto& knob = Picture(track.Owner(), "Knob", sprites, "switch_knob", {84, 84}, {0, 0});
    auto& value = Label(row.Owner(), "Value", "", 46, {180, 100}, {kControlsX + kTrackWidth + 110, 0});
    // The slider component sits on the track's own object, the one that takes raycasts, and not on
    // the row that holds it.
    auto& slider = track.Owner().AddComponent<DebugSlider>();
    slider.SetParts({track.Owner().GetComponent<qv::ui::RectTransform>(), fillRect, knob.Owner().GetComponent<qv::ui::RectTransform>(), &value});
    return slider;
}

DebugSlider& BuildDebugSlider(qv::Scene&, qv::GameObject* parent) {
    if (!parent) throw std::logic_error("DebugSlider: a slider row needs a parent");
    // A template builder is handed no sprite library, so it uses the shared one from UiKit. Name,
    // empty label and position are neutral defaults for a row that its creator sets up afterwards.
    return BuildDebugSliderRow(*parent, UiKit::Sprites(), "Slider", "", {0, 0});
}

DebugPanelView& BuildDebugPanelView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites, qv::Input& input,
                                    const DebugPanelContent& content) {
    PopupFrame frame = BuildPopupFrame(scene, parent, "DebugPanel", DebugLayers::Panel, {1080, 1920});
    qv::GameObject& root = *frame.Content;
    // Pointers are collected here while the panel is built and moved into the view at the end. The
    // lambdas below capture this object by reference, which holds because the row helpers call
    // them before returning.
    DebugPanelView::Parts parts;
    parts.MainLayout = root.GetComponent<qv::ui::RectTransform>();

    auto& panel = Picture(root, "Panel", sprites, "panel_popup", {1040, 1820}, {0, -60});
    panel.SetPreserveAspect(false);
    panel.SetRaycastTarget(true);
    auto& ribbon = Picture(root, "Ribbon", sprites, "ribbon_blue", {820, 200}, {0, 840});
    Label(ribbon.Owner(), "Title", "DEBUG", 90, {560, 130}, {0, 12});
    auto& close = Button<TextButton>(root, "Close", sprites, "button_square_red", {140, 144}, {420, 840});
    Picture(close.Owner(), "Icon", sprites, "icon_close", {84, 84}, {0, 8});
    parts.CloseButton = &close;

    // The switches, one under another, in the order the controller creates them.
    auto& switches = Element(root, "Switchers", {0.5f, 0.5f}, {820, 680}, {0, 390});
    auto& column = switches.Owner().AddComponent<qv::ui::LayoutGroup>(qv::ui::LayoutGroup::Axis::Vertical);
    // Six switch rows fill the column almost exactly: 6 * 108 + 5 * 6 = 678 of its 680. A seventh
    // would need more height.
    column.SetSpacing(6);
    column.SetChildAlignment({0.5f, 1});
    parts.SwitchersLayout = &switches;

    // The creative caption's text.
    RowLabel(root, "CaptionLabel", "Caption", 0);
    auto& field = Picture(root, "Caption", sprites, "input_field", {700, 120}, {kControlsX + 350, 0});
    field.SetPreserveAspect(false);
    field.SetRaycastTarget(true);
    auto& clip = Element(field.Owner(), "Clip", {0.5f, 0.5f}, {640, 100}, {0, 0});
    // The mask cuts the text and the caret to the clip's 640 by 100, so neither is drawn over the
    // field's frame.
    clip.Owner().AddComponent<qv::ui::RectMask>();
    auto& text = Label(clip.Owner(), "Text", "", 44, {640, 100}, {0, 0}, Outline);
    text.SetOutline(Outline, 0);
    // Typed markup is shown as the characters typed, so what is edited is what is seen.
    text.SetRichText(false);
    text.SetBestFit(true, 26);
    auto& caret = Element(clip.Owner(), "Caret", {0.5f, 0.5f}, {5, 50}, {0, 0}).Owner().AddComponent<qv::ui::Image>();
    caret.SetColor(Outline);
    // The caret lies over the field and must not catch presses meant for it.
    caret.SetRaycastTarget(false);
    auto& entry = field.Owner().AddComponent<qv::ui::InputField>(input);
    entry.SetTextComponent(&text);
    entry.SetCaret(&caret);
    entry.SetCharacterLimit(48);
    parts.InputField = &entry;

    DebugSlider& speed = BuildDebugSliderRow(root, sprites, "HeroSpeed", "Hero speed", {0, -135});
    speed.SetRange(0.5f, 3);
    speed.SetAutoValue(1);  // the hero's own speed
    parts.HeroSpeedSlider = &speed;
    DebugSlider& balls = BuildDebugSliderRow(root, sprites, "Balls", "Eggs", {0, -255});
    balls.SetRange(0, 20);
    // -1 lies outside the range 0 to 20, so no count that can be chosen equals it.
    balls.SetAutoValue(-1);  // every count is a count
    balls.SetRound(1);
    balls.SetFormat("0");
    parts.BallsSlider = &balls;

    RowLabel(root, "SkyLabel", "Sky", -385);
    ButtonRow(static_cast<int>(content.SkyColors.size()), -385, 120, 16, [&](int i, qv::Vec2 at, float scale) {
        auto& button = Button<SimpleButton>(root, "Sky" + std::to_string(i + 1), sprites, "button_white", qv::Vec2{120, 124} * scale, at);
        auto& swatch = Element(button.Owner(), "Swatch", {0.5f, 0.5f}, qv::Vec2{84, 76} * scale, qv::Vec2{0, 6} * scale).Owner().AddComponent<qv::ui::Image>();
        // The swatch covers most of the button; with raycasts off, presses go through to the
        // button beneath.
        swatch.SetRaycastTarget(false);
        auto& sky = button.Owner().AddComponent<DebugColorButton>();
        sky.SetColors({1, 1, 1, 1}, Gold);
        sky.SetParts(&swatch, button.Owner().GetComponent<qv::ui::Image>(), &button);
        sky.SetColor(content.SkyColors[static_cast<size_t>(i)]);
        // Buttons are added in the order of content.SkyColors, so the same index finds a button
        // and its colour. The level and character lists below keep the same rule.
        parts.SkyColorButtons.push_back(&button);
    });

    auto levelRow = [&](const std::string& label, const std::string& prefix, int count, float y, const std::string& sprite,
                        std::vector<SimpleButton*>& into) {
        RowLabel(root, prefix + "Label", label, y);
        // One maker serves both kinds of row; only the parent differs, the panel's root for a
        // fixed row and the strip for a scrolling one. The caption counts from 1 while the index
        // counts from 0.
        auto make = [&](qv::GameObject& row, int i, qv::Vec2 at, float scale) {
            auto& button = Button<SimpleButton>(row, prefix + std::to_string(i + 1), sprites, sprite, qv::Vec2{130, 134} * scale, at,
                                                std::to_string(i + 1), 60 * scale);
            into.push_back(&button);
        };
        // Shrunk to the smallest size a finger still hits, or else scrolled: a row never runs past the panel.
        constexpr float kSize = 130, kGap = 14;
        // This is the row's width at the smallest scale, 0.8, against the room, with the last gap
        // moved to the right-hand side. Six buttons give 691.2 against 701.2 and are shrunk; seven
        // give 806.4 and scroll. It has to agree with the floor in ButtonRow, or a row could be
        // sent there that does not fit even when shrunk.
        if (static_cast<float>(count) * (kSize + kGap) * 0.8f > kControlsRight - kControlsX + kGap * 0.8f)
            ScrollingButtonRow(root, prefix + "Strip", count, y, kSize, kGap, make);
        else
            ButtonRow(count, y, kSize, kGap, [&](int i, qv::Vec2 at, float scale) { make(root, i, at, scale); });
    };
    levelRow("Regular", "Regular", content.RegularLevels, -515, "button_square_blue", parts.RegularLevelButtons);
    levelRow("Creative", "Creative", content.CreativeLevels, -650, "button_square_yellow", parts.CreativeLevelButtons);

    RowLabel(root, "CharactersLabel", "Character", -785);
    // Five portraits take 590 and keep their full size; seven take 830 and are drawn at 690 / 830,
    // about 0.83. Button, picture and offset share the scale, so the portrait stays in place on
    // its button.
    ButtonRow(static_cast<int>(content.Characters.size()), -785, 110, 10, [&](int i, qv::Vec2 at, float scale) {
        auto& button =
            Button<SimpleButton>(root, "Character" + std::to_string(i + 1), sprites, "button_square_green", qv::Vec2{110, 114} * scale, at);
        Picture(button.Owner(), "Portrait", sprites, content.Characters[static_cast<size_t>(i)], qv::Vec2{92, 92} * scale,
                qv::Vec2{0, 6} * scale);
        parts.CharactersButtons.push_back(&button);
    });

    parts.ResetButton = &Button<TextButton>(root, "Reset", sprites, "button_red", {380, 120}, {-210, -905}, "RESET", 52);
    parts.ConsoleButton = &Button<TextButton>(root, "Console", sprites, "button_blue", {380, 120}, {210, -905}, "CONSOLE", 52);

    auto& view = frame.Root->AddComponent<DebugPanelView>();
    // Parts is given away here and must not be read afterwards.
    view.SetParts(std::move(parts));
    return view;
}

DebugConsoleView& BuildDebugConsoleView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites) {
    PopupFrame frame = BuildPopupFrame(scene, parent, "DebugConsole", DebugLayers::Console, {1080, 1920});
    frame.Blocker->SetColor({0, 0, 0, 0.35f});
    qv::GameObject& root = *frame.Content;
    auto& sheet = Element(root, "Sheet", {0.5f, 0.5f}, {1040, 1840}, {0, 0}).Owner().AddComponent<qv::ui::Image>();
    sheet.SetColor(kSheet);
    sheet.SetRaycastTarget(true);
    Label(sheet.Owner(), "Title", "LOG", 64, {400, 90}, {-380, 840});
    auto& clip = Element(sheet.Owner(), "Clip", {0.5f, 0.5f}, {990, 1500}, {0, 20});
    // The text is as large as this mask and aligned to its foot, so a log taller than 1500 runs
    // out at the top, where it is cut, and the newest lines stay in sight.
    clip.Owner().AddComponent<qv::ui::RectMask>();
    auto& text = Label(clip.Owner(), "Text", "", 30, {990, 1500}, {0, 0});
    text.SetOutline(Outline, 0);
    text.SetAlignment(qv::ui::Text::HAlign::Left, qv::ui::Text::VAlign::Bottom);
    text.SetWrap(true);
    // Fitting is off so that a long log keeps its letter size and overflows instead of being
    // squeezed into the box.
    text.SetBestFit(false);
    text.SetRichText(true);  // controllers colour their warnings and errors
    auto& close = Button<SimpleButton>(root, "ConsoleClose", sprites, "button_square_red", {140, 144}, {420, 830});
    Picture(close.Owner(), "Icon", sprites, "icon_close", {84, 84}, {0, 8});
    auto& clear = Button<TextButton>(root, "Clear", sprites, "button_blue", {380, 140}, {0, -830}, "CLEAR", 56);

    // Show and Hide switch the object that holds the view, so it goes on the frame's root: the
    // blocker, sheet and buttons then come and go together.
    auto& view = frame.Root->AddComponent<DebugConsoleView>();
    view.SetParts(&text, &close, &clear);
    return view;
}

FpsCounterView& BuildFpsCounterView(qv::Scene& scene, qv::GameObject* parent) {
    qv::ui::Canvas& canvas = UiKit::MakeCanvas(scene, "FpsCounter", DebugLayers::FpsCounter, parent);
    auto& label = UiKit::Label(canvas.Owner(), "Fps", "FPS:0", 38, {240, 60});
    auto* rect = label.Owner().GetComponent<qv::ui::RectTransform>();
    // Anchors and pivot are all at the bottom left corner, so the counter keeps its distance of 24
    // from both edges whatever the canvas's size.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({24, 24});
    label.SetAlignment(qv::ui::Text::HAlign::Left, qv::ui::Text::VAlign::Bottom);
    auto& view = canvas.Owner().AddComponent<FpsCounterView>();
    view.SetText(&label);
    return view;
}

CreativeTextView& BuildCreativeTextView(qv::Scene& scene, qv::GameObject* parent) {
    qv::ui::Canvas& canvas = UiKit::MakeCanvas(scene, "CreativeCaption", DebugLayers::Caption, parent);
    // Under the level number and progress, over the open road.
    auto& area = UiKit::Element(canvas.Owner(), "Caption", {0.5f, 1}, {0.5f, 1}, {1000, 300}, {0, -560});
    auto& group = area.Owner().AddComponent<qv::ui::CanvasGroup>();
    auto& text = UiKit::Label(area.Owner(), "Text", DebugPanelView::DefaultCreativeText, 110, {1000, 300});
    text.SetWrap(true);
    text.SetBestFit(true, 48);
    // The view sits on the caption's area, not on the canvas. Deactivating the area hides the
    // caption and leaves the canvas active.
    auto& view = area.Owner().AddComponent<CreativeTextView>();
    view.SetCanvasGroup(&group);
    view.SetShowTween(&UiKit::PopIn(area.Owner(), 0.3f));
    view.SetTextField(&text);
    // Hidden only once the view has its group, tween and text, so it is complete before it is
    // first shown.
    area.Owner().SetActive(false);
    return view;
}

DebugViews BuildDebugViews(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites, qv::Input& input,
                           const DebugPanelContent& content, bool console, bool panel) {
    DebugViews views;
    if (console) views.Console = &BuildDebugConsoleView(scene, parent, sprites);
    // Without the panel the caption and the counter are left out too, and their pointers stay
    // null; a caller has to test them before use.
    if (!panel) return views;
    views.Caption = &BuildCreativeTextView(scene, parent);
    views.FpsCounter = &BuildFpsCounterView(scene, parent);
    views.Panel = &BuildDebugPanelView(scene, parent, sprites, input, content);
    return views;
}

DevPopup& BuildDevPopup(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites, qv::PreferencesStore* store) {
    PopupFrame frame = BuildPopupFrame(scene, parent, "DevPopup", DebugLayers::ModePopup, {1080, 1500});
    qv::GameObject& root = *frame.Content;
    auto& panel = Picture(root, "Panel", sprites, "panel_popup", {900, 1260}, {0, -40});
    panel.SetPreserveAspect(false);
    panel.SetRaycastTarget(true);
    auto& ribbon = Picture(root, "Ribbon", sprites, "ribbon_green", {960, 230}, {0, 600});
    Label(ribbon.Owner(), "Title", "TEST BUILD", 86, {640, 140}, {0, 14});
    Label(root, "Hint", "Choose how this run behaves", 50, {760, 90}, {0, 420}, Cream);
    // The four modes are spaced 170 apart, from 270 down to -240. Clearing progress stands 230
    // below the last of them, apart from the choices of mode.
    DevPopup::Parts parts;
    parts.Development = &Button<TextButton>(root, "Development", sprites, "button_green", {640, 150}, {0, 270}, "DEVELOPMENT", 54);
    parts.DevelopmentNoAds = &Button<TextButton>(root, "DevelopmentNoAds", sprites, "button_blue", {640, 150}, {0, 100},
                                                 "DEVELOPMENT, NO ADS", 44);
    parts.PreProduction = &Button<TextButton>(root, "PreProduction", sprites, "button_yellow", {640, 150}, {0, -70},
                                              "PRE-PRODUCTION", 54);
    parts.Production = &Button<TextButton>(root, "Production", sprites, "button_blue", {640, 150}, {0, -240}, "PRODUCTION", 54);
    parts.ClearProgress = &Button<TextButton>(root, "ClearProgress", sprites, "button_red", {640, 150}, {0, -470},
                                              "CLEAR PROGRESS", 54);
    auto& popup = frame.Root->AddComponent<DevPopup>();
    popup.SetParts(parts);
    popup.SetStore(store);
    return popup;
}

// The names are the keys the templates are looked up by, so a change here must be made wherever a
// template is requested. Both builders share the signature of scene and parent, which is why they
// take no sprites or captions.
void RegisterDebugTemplates(TemplateCatalog& catalog) {
    catalog.Add<Switcher>("DebugSwitcher", &BuildDebugSwitcher);
    catalog.Add<DebugSlider>("DebugSlider", &BuildDebugSlider);
}

void ReadDebugSettings(SettingsContainer& settings) {
    settings.Read<DebugSettings>();
    settings.Read<CreativeTextSettings>();
}

}  // namespace Game
