#include "game/ui/popups/SettingsPopupLayout.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/UiLayer.h"
#include "game/ui/popups/PopupKit.h"

namespace Game {

namespace {

using namespace PopupKit;

/// Longest name the field takes, in characters: it still reads whole in the tournament's rows.
constexpr size_t kNameLimit = 16;

/// A square switch: green with the "on" icon while selected, blue with the "off" icon otherwise, and its
/// caption under it.
SimpleButton& BuildSwitch(qv::GameObject& content, qv::ui::SpriteLibrary& sprites, const std::string& name,
                          qv::Vec2 at, const std::string& icon, const std::string& caption, const std::string& textId,
                          qv::GameObject*& onIcon, qv::GameObject*& offIcon) {
    auto& button = Button<SimpleButton>(content, name, sprites, "button_square_blue", {250, 258}, at);
    button.SetStates(true, sprites.Get("button_square_blue"), sprites.Get("button_square_green"));
    onIcon = &Picture(button.Owner(), "On", sprites, icon + "_on", {160, 160}, {0, 12}).Owner();
    offIcon = &Picture(button.Owner(), "Off", sprites, icon + "_off", {160, 160}, {0, 12}).Owner();
    offIcon->SetActive(false);
    Localized(Label(content, name + "Caption", caption, 58, {400, 80}, {at.x, at.y - 190}), textId);
    return button;
}

}  // namespace

SettingsPopupView& BuildSettingsPopupView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites,
                                          qv::Input& input) {
    PopupFrame frame = BuildPopupFrame(scene, parent, "SettingsPopup", qv::ui::UiLayer::Popup(0), {1080, 1500});
    qv::GameObject& content = *frame.Content;
    SettingsPopupView::Parts parts;

    // The dimmed backdrop is the background button: a tap beside the panel closes the popup.
    auto& background = frame.Blocker->Owner().AddComponent<SimpleButton>();
    background.SetBackground(frame.Blocker);
    background.SetAnimation(false);
    parts.BackgroundButton = &background;

    auto& panel = Picture(content, "Panel", sprites, "panel_popup", {920, 1160}, {0, -60});
    panel.SetPreserveAspect(false);
    panel.SetRaycastTarget(true);  // a tap on the panel is not a tap on the background
    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_blue", {1000, 240}, {0, 560});
    Localized(Label(ribbon.Owner(), "Title", "SETTINGS", 96, {660, 150}, {0, 14}), "Settings");
    auto& close = Button<SimpleButton>(content, "Close", sprites, "button_square_red", {140, 144}, {400, 470});
    Picture(close.Owner(), "Icon", sprites, "icon_close", {84, 84}, {0, 8});
    parts.CloseButton = &close;

    parts.SoundButton = &BuildSwitch(content, sprites, "Sound", {-200, 250}, "icon_sound", "SOUND", "Sound",
                                     parts.SoundEnabledIcon, parts.SoundDisabledIcon);
    parts.VibroButton = &BuildSwitch(content, sprites, "Vibration", {200, 250}, "icon_vibration", "VIBRATION",
                                     "Vibration", parts.VibroEnabledIcon, parts.VibroDisabledIcon);

    // The name: typed text in a field, clipped to it, with a pencil that says it can be changed.
    // The caption stands clear of the field's top edge and of the switches' captions above it.
    Localized(Label(content, "NameCaption", "NAME", 52, {700, 70}, {0, -28}), "PlayerName");
    auto& field = Picture(content, "Name", sprites, "input_field", {740, 140}, {0, -140});
    field.SetPreserveAspect(false);
    field.SetRaycastTarget(true);
    Picture(field.Owner(), "Pencil", sprites, "icon_pencil", {76, 76}, {300, 0});
    auto& clip = Element(field.Owner(), "Clip", {0.5f, 0.5f}, {540, 120}, {-40, 0});
    clip.Owner().AddComponent<qv::ui::RectMask>();
    auto& text = Label(clip.Owner(), "Text", "", 64, {540, 110}, {0, 0}, Outline);
    text.SetOutline(Outline, 0);
    text.SetRichText(false);
    text.SetBestFit(true, 40);
    auto& placeholder = Label(clip.Owner(), "Placeholder", "Player", 64, {540, 110}, {0, 0}, {0.55f, 0.5f, 0.7f, 1});
    placeholder.SetOutline(Outline, 0);
    placeholder.SetRichText(false);
    auto& caret = Element(clip.Owner(), "Caret", {0.5f, 0.5f}, {6, 64}, {0, 0}).Owner().AddComponent<qv::ui::Image>();
    caret.SetColor(Outline);
    caret.SetRaycastTarget(false);
    auto& entry = field.Owner().AddComponent<qv::ui::InputField>(input);
    entry.SetTextComponent(&text);
    entry.SetCaret(&caret);
    entry.SetCharacterLimit(kNameLimit);
    parts.NameText = &entry;
    parts.NamePlaceholder = &placeholder;

    auto& gdpr = Button<SimpleButton>(content, "PrivacyPolicy", sprites, "button_blue", {640, 150}, {0, -340});
    Picture(gdpr.Owner(), "Icon", sprites, "icon_document", {90, 90}, {-250, 10});
    Localized(Label(gdpr.Owner(), "Label", "PRIVACY POLICY", 54, {470, 100}, {50, 10}), "PrivacyPolicy");
    parts.GdprButton = &gdpr;

    auto& restore = Button<SimpleButton>(content, "Restore", sprites, "button_blue", {640, 150}, {0, -510});
    Picture(restore.Owner(), "Icon", sprites, "icon_restore", {90, 90}, {-250, 10});
    Localized(Label(restore.Owner(), "Label", "RESTORE PURCHASES", 54, {470, 100}, {50, 10}), "RestorePurchases");
    restore.Owner().SetActive(false);
    parts.RestoreButton = &restore;

    auto& view = frame.Root->AddComponent<SettingsPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    view.SetParts(parts);
    return view;
}

}  // namespace Game
