#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SafeArea.h"
#include "game/foundation/components/UiKit.h"
#include "game/services/localization/LocalizedTextView.h"
#include "game/ui/hud/LevelProgressLayout.h"

namespace Game {

namespace {

// Reference units. The ribbon and the bar sit between the corner buttons' columns, below the gems balance;
// in the run the ribbon stays, right of the counters' column (which ends 340 units from the left edge).
constexpr float kRibbonTop = -206;
constexpr qv::Vec2 kRibbon{400, 110};
constexpr float kBarTop = -352;
constexpr float kPointSpacing = 118;
constexpr float kTrackHeight = 22;

}  // namespace

LevelNumberView& BuildLevelNumberView(qv::GameObject& parent) {
    using namespace UiKit;
    auto& root = Element(parent, "LevelNumber", {0.5f, 1}, {0.5f, 1}, kRibbon, {0, kRibbonTop});
    Picture(root.Owner(), "Ribbon", "ribbon_blue", {0.5f, 0.5f}, {0.5f, 0.5f}, kRibbon, {0, 0});
    // The ribbon's folds take its ends: the text keeps to the middle, shrinking before it would spill.
    auto& text = Label(root.Owner(), "Text", "LEVEL 1", 62, {kRibbon.x - 120, kRibbon.y - 30}, {0, 7});

    auto& view = root.Owner().AddComponent<LevelNumberView>();
    view.SetParts(&text);
    view.SetShowTween(&PopIn(root.Owner(), 0.25f));
    view.SetCanvasGroup(root.Owner().GetComponent<qv::ui::CanvasGroup>());
    view.HideImmediately();
    return view;
}

LevelsProgressView& BuildLevelsProgressView(qv::GameObject& parent, qv::ui::SpriteLibrary& sprites, int points) {
    using namespace UiKit;
    const float width = kPointSpacing * static_cast<float>(points);
    auto& root = Element(parent, "LevelsProgress", {0.5f, 1}, {0.5f, 1}, {width, 130}, {0, kBarTop});
    // The track the points sit on, from the first point's middle to the last one's.
    auto& track = Picture(root.Owner(), "Track", "progress_back", {0.5f, 0.5f}, {0.5f, 0.5f},
                          {kPointSpacing * static_cast<float>(points - 1), kTrackHeight}, {0, 0});
    track.SetColor(UiColor(0xFFFFFF, 0.9f));

    std::vector<LevelsProgressPointView*> views;
    for (int i = 0; i < points; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(points - 1) * 0.5f) * kPointSpacing;
        auto& outer = Element(root.Owner(), "Point" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {x, 0});
        auto& image = Picture(outer.Owner(), "Badge", "point_regular", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0});
        auto& number = Label(image.Owner(), "Number", "1", 46, {96, 70}, {0, 2});
        auto& boss = Label(image.Owner(), "Boss", "BOSS", 30, {120, 44}, {0, -60});
        boss.Owner().AddComponent<LocalizedTextView>().SetId("Boss");
        boss.SetColor(UiColor(0xFF6B6B));
        boss.Owner().SetActive(false);

        auto& point = outer.Owner().AddComponent<LevelsProgressPointView>();
        point.SetParts({&outer, image.Owner().GetComponent<qv::ui::RectTransform>(), &number, &boss, &image});
        views.push_back(&point);
    }

    auto& view = root.Owner().AddComponent<LevelsProgressView>();
    view.SetParts(views, &sprites);
    view.SetShowTween(&PopIn(root.Owner(), 0.25f));
    view.SetCanvasGroup(root.Owner().GetComponent<qv::ui::CanvasGroup>());
    view.HideImmediately();
    return view;
}

LevelViews BuildLevelViews(qv::GameObject& headsUp, qv::ui::SpriteLibrary& sprites, int points) {
    auto& safe = UiKit::Stretch(headsUp, "LevelViews");
    safe.Owner().AddComponent<qv::ui::SafeArea>();
    return {&BuildLevelNumberView(safe.Owner()), &BuildLevelsProgressView(safe.Owner(), sprites, points)};
}

}  // namespace Game
