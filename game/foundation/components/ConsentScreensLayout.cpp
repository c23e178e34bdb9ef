/*
 * Assembles both consent screens from interface-kit pieces and hands their parts to the popup
 * components. Each builder makes an inactive root, fills it with hidden content, adds the
 * component, calls SetParts and only then activates the root, so OnCreate finds its parts. The
 * component sits on the root and the visible pieces sit under a separate content object, so hiding
 * the content leaves the component active and able to be shown again.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SafeArea.h"
#include "game/foundation/components/ConsentScreens.h"
#include "game/foundation/components/Switcher.h"
#include "game/foundation/components/UiKit.h"

namespace Game {

namespace {

constexpr qv::Vec2 kPanelSize{960, 1380};

// Root is the object a popup switches on and off; Panel is where a builder adds its own texts and
// buttons.
struct Content {
    qv::GameObject* Root = nullptr;
    qv::GameObject* Panel = nullptr;
};

/// The screen's content, inactive: a backdrop that takes every touch, and a panel in the safe area.
Content BuildContent(qv::GameObject& root, const std::string& title, qv::Vec2 panelSize, float titleY) {
    using namespace UiKit;
    qv::GameObject& content = Stretch(root, "Content").Owner();
    // The backdrop hangs on the content and not on the safe area, so it also covers the margins
    // outside that area.
    auto& backdrop = Stretch(content, "Backdrop").Owner().AddComponent<qv::ui::Image>();
    backdrop.SetColor(UiColor(0x1A0E3A, 0.88f));
    backdrop.SetRaycastTarget(true);
    qv::GameObject& safe = Stretch(content, "SafeArea").Owner();
    safe.AddComponent<qv::ui::SafeArea>();
    qv::GameObject& panel = Picture(safe, "Panel", "panel_popup", {0.5f, 0.5f}, {0.5f, 0.5f}, panelSize, {0, 0}).Owner();
    auto& heading = Label(panel, "Title", title, 92, {panelSize.x - 120, 140}, {0, titleY});
    heading.SetColor(UiColor(0xFFD23F));
    heading.SetBestFit(true, 60);
    // Hidden before the builder activates the root, so that activation creates the component
    // without showing the screen.
    content.SetActive(false);
    return {&content, &panel};
}

qv::ui::Text& Paragraph(qv::GameObject& parent, const std::string& name, const std::string& text, qv::Vec2 area, qv::Vec2 position) {
    qv::ui::Text& body = UiKit::Label(parent, name, text, 48, area, position);
    body.SetWrap(true);
    body.SetBestFit(true, 32);
    body.SetLineSpacing(1.1f);
    return body;
}

qv::GameObject& Root(qv::Scene& scene, const std::string& name, int layer, qv::GameObject* parent) {
    qv::GameObject& root = UiKit::MakeCanvas(scene, name, layer, parent).Owner();
    // Built whole before its component is created: the component reads its parts then.
    root.SetActive(false);
    return root;
}

}  // namespace

GdprPopup& BuildGdprPopup(qv::Scene& scene, int layer, qv::GameObject* parent) {
    qv::GameObject& root = Root(scene, "GdprPopup", layer, parent);
    const Content screen = BuildContent(root, "YOUR PRIVACY", kPanelSize, 560);
    qv::GameObject& panel = *screen.Panel;
    Paragraph(panel, "Text",
              "Before you play, tell us what you agree to. Nothing is switched on for you: only what you turn on counts.",
              {800, 260}, {0, 350});
    constexpr float kLabelWidth = 600;
    // The three rows are 160 apart (130, -30, -190); a fourth would land at -350 and crowd the
    // play button at -480.
    Switcher& a = BuildSwitcher(panel, "TermsSwitch", "I accept the Terms of Use", kLabelWidth, {0, 130});
    Switcher& b = BuildSwitcher(panel, "PrivacySwitch", "I accept the Privacy Policy", kLabelWidth, {0, -30});
    Switcher& c = BuildSwitcher(panel, "DataSwitch", "I agree that my game data is processed", kLabelWidth, {0, -190});
    // PlayText is just the starting label: the popup rewrites it when shown, with a countdown on
    // iOS.
    TextButton& play = UiKit::Button(panel, "Play", "button_green", {560, 170}, {0, -480}, GdprPopup::PlayText, 72);

    auto& popup = root.AddComponent<GdprPopup>();
    popup.SetParts(screen.Root, {&a, &b, &c}, &play);
    // OnCreate runs here while the content is still inactive, so its SetValue(false) reaches
    // switches whose objects are not active in the scene yet.
    root.SetActive(true);
    return popup;
}

TrackingRequestPopup& BuildTrackingRequestPopup(qv::Scene& scene, int layer, qv::GameObject* parent) {
    qv::GameObject& root = Root(scene, "TrackingRequestPopup", layer, parent);
    const Content screen = BuildContent(root, "ALLOW TRACKING?", {960, 1100}, 420);
    qv::GameObject& panel = *screen.Panel;
    UiKit::Picture(panel, "Icon", "icon_document", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 210});
    Paragraph(panel, "Text",
              "Next, your phone asks whether this game may track your activity across other apps. Allowing it keeps "
              "the ads you see relevant. You can change your answer in Settings at any time.",
              {800, 380}, {0, -100});
    TextButton& proceed = UiKit::Button(panel, "Continue", "button_blue", {560, 170}, {0, -400}, "CONTINUE", 68);

    auto& popup = root.AddComponent<TrackingRequestPopup>();
    popup.SetParts(screen.Root, &proceed);
    root.SetActive(true);
    return popup;
}

}  // namespace Game
