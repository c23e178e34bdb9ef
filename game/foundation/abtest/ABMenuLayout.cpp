/*
 * Builds the menu and its rows in code. BuildABMenu makes the fixed frame and hands
 * BuildABMenuItem to the menu as its template; no row exists until the menu opens and calls it for
 * each variable. Both builders switch their object off before adding components, because the
 * buttons and parts must be in place when OnCreate subscribes to them.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SafeArea.h"
#include "game/foundation/abtest/ABMenu.h"
#include "game/foundation/components/UiKit.h"

namespace Game {

namespace {
constexpr qv::Vec2 kPanelSize{960, 1280};
constexpr qv::Vec2 kRowSize{840, 170};
constexpr qv::Vec2 kStepSize{130, 136};
}  // namespace

ABMenuItem& BuildABMenuItem(qv::GameObject& container) {
    using namespace UiKit;
    qv::ui::Image& back = Picture(container, "Item", "panel_inner", {0.5f, 1}, {0.5f, 1}, kRowSize, {0, 0});
    qv::GameObject& row = back.Owner();
    // Built whole before the row is created: it subscribes to its buttons then.
    row.SetActive(false);
    // The size the vertical list is to give the row.
    row.AddComponent<qv::ui::LayoutElement>().SetPreferred(kRowSize);

    qv::ui::Text& name = Label(row, "Name", "", 50, {420, kRowSize.y - 30});
    auto* nameRect = name.Owner().GetComponent<qv::ui::RectTransform>();
    nameRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    nameRect->SetPivot({0, 0.5f});
    nameRect->SetAnchoredPosition({36, 0});
    name.SetAlignment(qv::ui::Text::HAlign::Left, qv::ui::Text::VAlign::Middle);
    name.SetWrap(true);
    name.SetBestFit(true, 32);

    // The value sits between its two buttons at the row's right.
    const float right = kRowSize.x * 0.5f - 24 - kStepSize.x * 0.5f;
    TextButton& raise = Button(row, "Right", "button_square_green", kStepSize, {right, 4}, "+", 80);
    qv::ui::Text& value = Label(row, "Value", "0", 64, {110, 100}, {right - kStepSize.x * 0.5f - 60, 0});
    value.SetColor(UiColor(0xFFD23F));
    TextButton& lower = Button(row, "Left", "button_square_red", kStepSize, {right - kStepSize.x - 120, 4}, "-", 80);

    auto& item = row.AddComponent<ABMenuItem>();
    // Parts takes the left button before the right one. Both have the same type, so swapping them
    // would compile and reverse the steps.
    item.SetParts({&name, &value, &lower, &raise});
    row.SetActive(true);
    return item;
}

ABMenu& BuildABMenu(qv::Scene& scene, int layer, qv::PreferencesStore* store, qv::GameObject* parent) {
    using namespace UiKit;
    qv::GameObject& root = MakeCanvas(scene, "ABMenu", layer, parent).Owner();
    // Stays off on return, unlike a row, which is switched on at its end.
    root.SetActive(false);

    auto& backdrop = Stretch(root, "Backdrop").Owner().AddComponent<qv::ui::Image>();
    backdrop.SetColor(UiColor(0x1A0E3A, 0.88f));
    // Takes the touches outside the panel, so they do not reach what lies behind the menu.
    backdrop.SetRaycastTarget(true);
    qv::GameObject& safe = Stretch(root, "SafeArea").Owner();
    // Only the panel keeps to the safe area; the backdrop hangs on the root and covers the whole
    // canvas.
    safe.AddComponent<qv::ui::SafeArea>();
    qv::GameObject& panel = Picture(safe, "Panel", "panel_popup", {0.5f, 0.5f}, {0.5f, 0.5f}, kPanelSize, {0, 0}).Owner();
    auto& title = Label(panel, "Title", "A/B TESTS", 92, {kPanelSize.x - 120, 140}, {0, 520});
    title.SetColor(UiColor(0xFFD23F));
    Label(panel, "Hint", "Kept on this device when you confirm", 40, {kPanelSize.x - 160, 70}, {0, 420}).SetColor(UiColor(0xD9CCFF));

    // Room for four rows and three gaps, 4 * 170 + 3 * 24 = 752, one row for each present
    // variable; a fifth needs more height or smaller rows.
    qv::GameObject& items = Element(panel, "Items", {0.5f, 1}, {0.5f, 1}, {kRowSize.x, 4 * kRowSize.y + 3 * 24}, {0, -290}).Owner();
    auto& list = items.AddComponent<qv::ui::LayoutGroup>(qv::ui::LayoutGroup::Axis::Vertical);
    list.SetSpacing(24);
    list.SetChildAlignment({0.5f, 1});
    TextButton& confirm = Button(panel, "Confirm", "button_green", {520, 170}, {0, -520}, "CONFIRM", 68);

    auto& menu = root.AddComponent<ABMenu>();
    menu.SetParts({&BuildABMenuItem, &confirm, &items});
    // A null store is accepted here, but opening the menu then throws.
    menu.SetStore(store);
    return menu;
}

}  // namespace Game
