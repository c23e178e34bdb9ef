#include "game/ui/buttons/HeadsUpButtonsLayout.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SafeArea.h"
#include "game/foundation/components/UiKit.h"
#include "game/services/localization/SimpleLayout.h"
#include "game/ui/popups/PopupKit.h"

namespace Game {

namespace {

using namespace PopupKit;

// Reference units. Each button is a touch target of 170 x 176 in a slot of 190.
constexpr qv::Vec2 kSlot{190, 190};
constexpr qv::Vec2 kBody{170, 176};
constexpr qv::Vec2 kIcon{118, 118};

struct Parts {
    qv::GameObject* Root = nullptr;
    SimpleButton* Button = nullptr;
    qv::ui::Image* Icon = nullptr;
};

/// A square blue button with an icon, in a slot of its own; inactive. `anchor` places the slot's middle.
Parts SquareButton(qv::GameObject& parent, const std::string& name, qv::ui::SpriteLibrary& sprites, const std::string& icon,
                   qv::Vec2 anchor, qv::Vec2 position) {
    auto& root = Element(parent, name, anchor, kSlot, position);
    root.Owner().AddComponent<qv::ui::CanvasGroup>();
    ButtonBody body = MakeButtonBody(root.Owner(), "Button", sprites, "button_square_blue", kBody, {0, 0}, {}, 0);
    auto& button = body.Rect->Owner().AddComponent<SimpleButton>();
    button.SetBackground(body.Background);
    auto& picture = Picture(body.Rect->Owner(), "Icon", sprites, icon, kIcon, {0, 10});
    return {&root.Owner(), &button, &picture};
}

template <class V>
V& Finish(const Parts& parts) {
    auto& view = parts.Root->AddComponent<V>();
    view.SetButton(parts.Button);
    view.SetCanvasGroup(parts.Root->GetComponent<qv::ui::CanvasGroup>());
    view.SetShowTween(&UiKit::PopIn(*parts.Root, 0.25f));
    return view;
}

}  // namespace

HeadsUpButtons BuildHeadsUpButtons(qv::GameObject& headsUp, qv::ui::SpriteLibrary& sprites) {
    auto& safe = UiKit::Stretch(headsUp, "HeadsUpButtons");
    safe.Owner().AddComponent<qv::ui::SafeArea>();
    HeadsUpButtons buttons;

    Parts settings = SquareButton(safe.Owner(), "SettingsButton", sprites, "icon_settings", {0, 1}, {120, -140});
    buttons.Settings = &Finish<SettingsButtonView>(settings);
    settings.Root->SetActive(false);

    // The column under the gems balance: a hidden button leaves no gap.
    auto& column = Element(safe.Owner(), "RightColumn", {1, 1}, {kSlot.x, kSlot.y * 2 + 16}, {-120, -224}, {0.5f, 1});
    auto& layout = column.Owner().AddComponent<SimpleLayout>();
    layout.SetAlignment(SimpleLayout::LayoutAlignment::Vertical);
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    layout.SetSpacing(16);

    Parts monsters = SquareButton(column.Owner(), "MonstersButton", sprites, "icon_paw", {0.5f, 1}, {0, 0});
    auto& badge = Picture(*monsters.Root, "Counter", sprites, "badge_dot", {80, 80}, {66, 66});
    auto& count = Label(badge.Owner(), "Count", "0", 44, {74, 60}, {0, 3});
    badge.Owner().SetActive(false);
    buttons.Monsters = &Finish<MonstersButtonView>(monsters);
    buttons.Monsters->SetIndicator(&badge.Owner(), &count);

    Parts noAds = SquareButton(column.Owner(), "NoAdsButton", sprites, "icon_no_ads", {0.5f, 1}, {0, 0});
    buttons.NoAds = &Finish<NoAdsButtonView>(noAds);
    buttons.NoAds->SetIconTransform(noAds.Icon->Owner().GetComponent<qv::ui::RectTransform>());

    std::vector<qv::ui::RectTransform*> slots;
    std::vector<LayoutButton*> watched;
    for (qv::GameObject* root : {monsters.Root, noAds.Root}) {
        slots.push_back(root->GetComponent<qv::ui::RectTransform>());
        watched.push_back(&root->AddComponent<LayoutButton>());
        root->SetActive(false);
    }
    layout.SetChildren(slots);
    buttons.Column = &column.Owner().AddComponent<ButtonsLayoutView>();
    buttons.Column->SetParts(&layout, watched);

    // Active as authored: the view turns itself off when it first wakes. In the run's top-right corner, where
    // the gems balance stands between levels, clear of the counters down the left.
    Parts restart = SquareButton(safe.Owner(), "RestartButton", sprites, "icon_restore", {1, 1}, {-120, -140});
    buttons.Restart = &Finish<RestartButtonView>(restart);
    return buttons;
}

ButtonsLayoutView* BuildLeftColumn(qv::GameObject& headsUp, const std::vector<std::string>& names) {
    // The first slot stands below the settings button, one slot and a gap of 20 apart, as each feature places
    // its own button.
    constexpr float kGap = 20;
    const float height = static_cast<float>(names.size()) * (kSlot.y + kGap) - kGap;
    auto& column = Element(headsUp, "LeftColumn", {0, 1}, {kSlot.x, height}, {120, -330 + kSlot.y / 2}, {0.5f, 1});
    auto& layout = column.Owner().AddComponent<SimpleLayout>();
    layout.SetAlignment(SimpleLayout::LayoutAlignment::Vertical);
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    layout.SetSpacing(kGap);
    std::vector<qv::ui::RectTransform*> slots;
    std::vector<LayoutButton*> watched;
    for (const std::string& name : names) {
        qv::GameObject* button = headsUp.Find(name);
        auto* rect = button ? button->GetComponent<qv::ui::RectTransform>() : nullptr;
        if (!rect) continue;
        button->SetParent(&column.Owner());
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetAnchoredPosition({0, 0});
        slots.push_back(rect);
        watched.push_back(button->GetComponent<LayoutButton>() ? button->GetComponent<LayoutButton>()
                                                               : &button->AddComponent<LayoutButton>());
    }
    layout.SetChildren(slots);
    auto& view = column.Owner().AddComponent<ButtonsLayoutView>();
    view.SetParts(&layout, watched);
    return &view;
}

}  // namespace Game
