/*
 * Assembles the notice as a chain: a canvas, an element kept to the safe area, and a panel with
 * the back, the icon and the text. The view sits on the canvas, while its show tween and canvas
 * group belong to the panel, so the animation acts on the panel alone.
 */
#include "game/ui/hud/SaveNoticeView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayer.h"
#include "game/foundation/components/UiKit.h"
#include "game/services/localization/LocalizedTextView.h"

namespace Game {

SaveNoticeView& BuildSaveNoticeView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites) {
    qv::ui::Canvas& canvas = UiKit::MakeCanvas(scene, "SaveNotice", qv::ui::UiLayer::Loader - 2, parent);
    canvas.Owner().GetComponent<qv::ui::RectTransform>()->Stretch();
    auto& safe = UiKit::Stretch(canvas.Owner(), "Safe");
    safe.Owner().AddComponent<qv::ui::SafeArea>();

    // Along the top edge, over the settings button and the balance for the few seconds it shows: every popup's
    // title and the level's ribbon start below it.
    auto& panel = UiKit::Element(safe.Owner(), "Panel", {0.5f, 1}, {0.5f, 1}, {1010, 168}, {0, -8});
    auto& back = panel.Owner().AddComponent<qv::ui::Image>();
    back.SetSprite(sprites.Get("panel_inner"));
    back.SetColor(UiKit::UiColor(0x2e1858));
    // The back and the icon both give up raycasts, so taps on them reach the controls beneath.
    back.SetRaycastTarget(false);
    auto& icon = UiKit::Picture(panel.Owner(), "Icon", "icon_document", {0, 0.5f}, {0.5f, 0.5f}, {104, 104}, {92, 0});
    icon.SetRaycastTarget(false);
    // Created empty: the localised text component added below supplies the words by id.
    auto& label = UiKit::Label(panel.Owner(), "Text", "", 40, {800, 150}, {60, 0});
    label.SetWrap(true);
    // Translations differ in length, so the line may wrap and shrink from 40 down to 28 to fit the
    // box.
    label.SetBestFit(true, 28);
    auto& text = label.Owner().AddComponent<LegacyLocalizedTextView>();
    // The explicit std::string is needed because a string_view does not convert to one implicitly.
    text.SetId(std::string(SaveNoticeView::TextId));

    auto& view = canvas.Owner().AddComponent<SaveNoticeView>();
    view.SetShowTween(&UiKit::PopIn(panel.Owner(), 0.3f));
    view.SetCanvasGroup(panel.Owner().GetComponent<qv::ui::CanvasGroup>());
    view.HideImmediately();
    return view;
}

}  // namespace Game
