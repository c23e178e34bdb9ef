#include "game/features/badges/BadgesLayout.h"

#include "engine/assets/AssetPaths.h"
#include "engine/assets/ModelInstance.h"
#include "engine/assets/ModelLoader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/UiModelAnchor.h"
#include "game/features/badges/BadgeTurn.h"
#include "game/features/badges/BadgeView.h"
#include "game/features/badges/FacingScale.h"
#include "game/foundation/components/UiKit.h"
#include "game/ui/popups/PopupKit.h"

#include <algorithm>
#include <array>

namespace Game {

namespace {

using namespace PopupKit;

// Reference units.
constexpr qv::Vec2 kSlot{270, 270};
constexpr float kGapX = 40;
constexpr float kGapY = 110;
constexpr int kColumns = 3;
/// Canvas units a metre of badge spans on the unlock stage.
constexpr float kStageScale = 560;

qv::ModelCache& Models() {
    static qv::ModelCache cache;
    return cache;
}

/// The badges in the order they are earned: the names of their models, and of their templates with "Badge".
constexpr std::array kBadges{"Star", "Bolt", "Crown", "Heart", "Flame", "Gem"};

/// A badge builds itself for where it is put: on an interface element, the baked picture of its model (the
/// interface draws no models over its own panels); anywhere else, the model itself.
BadgeView& BuildBadge(qv::Scene& scene, qv::GameObject* parent, const std::string& name) {
    const std::string objectName = "Badge" + name;
    if (parent && parent->GetComponent<qv::ui::RectTransform>()) {
        auto& rect = Stretched(*parent, objectName);
        auto& image = rect.Owner().AddComponent<qv::ui::Image>();
        image.SetSprite(UiKit::Sprites().Get("portraits/props/Badge" + name));
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        rect.Owner().AddComponent<FacingScale>();
        return rect.Owner().AddComponent<BadgeView>();
    }
    qv::GameObject& root = parent ? parent->CreateChild(objectName) : scene.CreateObject(objectName);
    auto& view = root.AddComponent<BadgeView>();
    qv::GameObject& model =
        qv::InstantiateModel(Models().Load(qv::AssetPath("models/props/Badge" + name + ".glb").string()), root);
    // The medal's middle is its pivot, so it turns about its own axis.
    model.SetLocalPosition({0, -0.5f, 0});
    view.SetRenderer(model.GetComponentInChildren<qv::MeshRenderer>(true));
    return view;
}

BadgesButtonView& BuildButton(qv::GameObject& headsUp, qv::ui::SpriteLibrary& sprites) {
    // Under the characters and hat shop buttons, in the column of between-level buttons on the left.
    auto& root = Element(headsUp, "BadgesButton", {0, 1}, {190, 190}, {120, -750});
    auto& group = root.Owner().AddComponent<qv::ui::CanvasGroup>();
    ButtonBody body = MakeButtonBody(root.Owner(), "Badges", sprites, "button_square_yellow", {170, 176}, {0, 0}, {}, 0);
    auto& button = body.Rect->Owner().AddComponent<SimpleButton>();
    button.SetBackground(body.Background);
    Picture(body.Rect->Owner(), "Icon", sprites, "icon_medal", {118, 118}, {0, 10});
    auto& view = root.Owner().AddComponent<BadgesButtonView>();
    view.SetCanvasGroup(&group);
    view.SetShowTween(&UiKit::PopIn(root.Owner(), 0.25f));
    view.SetButton(&button);
    root.Owner().SetActive(false);
    return view;
}

BadgesPopupView& BuildPopup(qv::Scene& scene, qv::GameObject* parent,
                            qv::ui::SpriteLibrary& sprites, int badges) {
    badges = std::clamp(badges, 0, kMaxBadgeSlots);
    const int rows = std::max(1, (badges + kColumns - 1) / kColumns);
    const float gridHeight = rows * kSlot.y + (rows - 1) * kGapY + 60;
    // Room below the last row for its labels.
    const float panelHeight = gridHeight + 300;
    PopupFrame frame = BuildPopupFrame(scene, parent, "BadgesPopup", qv::ui::UiLayer::Popup(0), {1080, panelHeight + 420});
    qv::GameObject& content = *frame.Content;

    // A tap anywhere closes: the screen button lies under everything else of the popup.
    auto& screen = Stretched(content, "Screen");
    screen.SetSizeDelta({4000, 4000});
    auto& screenImage = screen.Owner().AddComponent<qv::ui::Image>();
    screenImage.SetColor({0, 0, 0, 0});
    auto& screenButton = screen.Owner().AddComponent<SimpleButton>();
    screenButton.SetBackground(&screenImage);
    screenButton.SetZoomScale(1);

    auto& panel = Picture(content, "Panel", sprites, "panel_popup", {1020, panelHeight}, {0, -60});
    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_blue", {1000, 240}, {0, panelHeight / 2 + 60});
    Localized(Label(ribbon.Owner(), "Title", "BADGES", 84, {680, 140}, {0, 14}), "Badges");
    Localized(Label(content, "Hint", "Win gym levels to earn badges", 44, {900, 70}, {0, panelHeight / 2 - 135}, Cream),
              "BadgesHint");

    BadgesPopupView::Parts parts;
    // The grid sits a little above the panel's middle: the last row's labels need the room above the rim.
    const float top = (rows - 1) * 0.5f * (kSlot.y + kGapY) - 45;
    for (int i = 0; i < badges; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        const int inRow = std::min(kColumns, badges - row * kColumns);
        const qv::Vec2 at{(static_cast<float>(column) - (inRow - 1) * 0.5f) * (kSlot.x + kGapX),
                          top - static_cast<float>(row) * (kSlot.y + kGapY)};
        auto& plate = Picture(panel.Owner(), "Place" + std::to_string(i), sprites, "avatar_back", kSlot, at);
        // Where an earned badge goes; the popup turns it to sway.
        auto& placeholder = Element(plate.Owner(), "Placeholder", {0.5f, 0.5f}, {kSlot.x - 20, kSlot.y - 20}, {0, 0});
        parts.Placeholders.push_back(&placeholder.Owner());

        // What a place not yet earned shows: a lock, and under the plate the gym level that earns it.
        auto& locked = Element(plate.Owner(), "Locked", {0.5f, 0.5f}, {kSlot.x, kSlot.y + 120}, {0, -40});
        auto& lock = Picture(locked.Owner(), "Lock", sprites, "icon_lock", {120, 120}, {0, 40});
        lock.SetColor({1, 1, 1, 0.85f});
        auto& label = Label(locked.Owner(), "Level", "", 48, {kSlot.x + 30, 70}, {0, -kSlot.y / 2 - 20}, Cream);
        label.SetBestFit(true, 24);
        auto& slot = locked.Owner().AddComponent<BadgeSlotView>();
        slot.SetText(&label);
        parts.Slots.push_back(&slot);
    }

    // Red is close: a round red button on the panel's top right corner.
    auto& close = Button<SimpleButton>(content, "Close", sprites, "button_square_red", {140, 146},
                                       {1020 / 2 - 50, panelHeight / 2 - 60 + 10});
    Picture(close.Owner(), "Icon", sprites, "icon_close", {78, 78}, {0, 8});
    parts.CloseButton = &close;
    parts.ScreenButton = &screenButton;

    auto& view = frame.Root->AddComponent<BadgesPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    view.SetParts(parts);
    return view;
}

BadgeUnlockPopupView& BuildUnlockPopup(qv::Scene& scene, qv::GameObject& stageParent, qv::GameObject* parent,
                                       qv::ui::SpriteLibrary& sprites, BadgeUnlockSceneView** stageOut) {
    PopupFrame frame = BuildPopupFrame(scene, parent, "BadgeUnlockPopup", qv::ui::UiLayer::Popup(0), {1080, 1500});
    qv::GameObject& content = *frame.Content;

    // The badge stands in the scene before the camera: nothing of the interface lies over it, and the
    // backdrop stays clear (the flash marks the moment instead).
    frame.Blocker->SetColor({0, 0, 0, 0});
    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_green", {1000, 240}, {0, 620});
    Localized(Label(ribbon.Owner(), "Title", "NEW BADGE!", 100, {680, 150}, {0, 14}), "NewBadge");
    Localized(Label(content, "Hint", "Gym level complete", 56, {900, 90}, {0, -330}, Cream), "GymComplete");

    // The stage: the badge turns over the rays.
    auto& spot = Element(content, "Spot", {0.5f, 0.5f}, {560, 560}, {0, 80});
    qv::GameObject& stageRoot = stageParent.CreateChild("BadgeUnlockStage");
    auto& anchor = spot.Owner().AddComponent<qv::ui::UiModelAnchor>();
    anchor.SetTarget(&stageRoot);
    anchor.SetScale(kStageScale);
    anchor.SetDepth(0.3f);
    qv::GameObject& placeholder = stageRoot.CreateChild("BadgePlaceholder");
    placeholder.SetLocalEulerAngles({0, 180, 0});
    placeholder.AddComponent<BadgeTurn>();
    auto& stage = stageRoot.AddComponent<BadgeUnlockSceneView>();
    stage.SetBadgePlaceholder(&placeholder);
    stageRoot.SetActive(false);
    if (stageOut) *stageOut = &stage;

    auto& claim = Button<SimpleButton>(content, "Claim", sprites, "button_green", {520, 190}, {0, -560}, "CLAIM", 80);
    Localized(*ButtonLabel(claim.Owner()), "Claim");

    auto& view = frame.Root->AddComponent<BadgeUnlockPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    view.SetClaimButton(&claim);
    return view;
}

}  // namespace

void RegisterBadgeTemplates(TemplateCatalog& catalog) {
    for (const char* name : kBadges)
        catalog.Add<BadgeView>(std::string("Badge") + name, [name = std::string(name)](qv::Scene& scene, qv::GameObject* parent) -> BadgeView& {
            return BuildBadge(scene, parent, name);
        });
}

BadgesViews BuildBadgesViews(qv::Scene& scene, qv::GameObject& stageParent, qv::GameObject& headsUp,
                             qv::GameObject* popups, qv::ui::SpriteLibrary& sprites, int badges) {
    BadgesViews views;
    views.Button = &BuildButton(headsUp, sprites);
    views.Popup = &BuildPopup(scene, popups, sprites, badges);
    views.UnlockPopup = &BuildUnlockPopup(scene, stageParent, popups, sprites, &views.UnlockStage);
    return views;
}

}  // namespace Game
