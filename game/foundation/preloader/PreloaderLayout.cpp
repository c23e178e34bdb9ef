/*
 * Builds the cover in code on a single canvas, from the sky at the back to the bar and its
 * caption, then hands the parts that change, the canvas group and the bar's fill, to a
 * PreloaderView on the canvas root.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiLayer.h"
#include "game/foundation/components/UiKit.h"
#include "game/foundation/preloader/PreloaderView.h"

#include <utility>

namespace Game {

namespace {
constexpr float kBarWidth = 760;   // reference units
constexpr float kBarHeight = 84;
constexpr float kFillInset = 10;   // the fill sits inside the back's rim
}  // namespace

PreloaderView& BuildPreloaderView(qv::Scene& scene) {
    using namespace UiKit;
    qv::ui::Canvas& canvas = MakeCanvas(scene, "Preloader", qv::ui::UiLayer::Loader);
    qv::GameObject& root = canvas.Owner();
    // On the root, so that one alpha value fades the whole cover.
    auto& group = root.AddComponent<qv::ui::CanvasGroup>();

    // The game's morning sky, paling in soft steps towards the haze of the horizon, so the cover is never blank.
    auto& sky = Stretch(root, "Sky").Owner().AddComponent<qv::ui::Image>();
    sky.SetColor(UiColor(0x8FCBFF));
    // All bands stand on the bottom edge and are created tallest first, so each paler one covers
    // the foot of those before it; the first colour stays visible only between heights 1000 and
    // 1300.
    const std::pair<float, uint32_t> bands[] = {{1300, 0x9FD3FF}, {1000, 0xB1DBFF}, {720, 0xC4E3FF}, {460, 0xD7ECFF}, {220, 0xE9F4FF}};
    for (auto [height, color] : bands) {
        auto& band = Element(root, "Haze", {0.5f, 0}, {0.5f, 0}, {4000, height}, {0, 0}).Owner().AddComponent<qv::ui::Image>();
        band.SetColor(UiColor(color));
        band.SetRaycastTarget(false);
    }

    Picture(root, "Glow", "glow", {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 900}, {0, 300}).SetColor(UiColor(0xFFF6C8, 0.9f));
    Picture(root, "Egg", "icon_egg", {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 360}, {0, 330});
    Picture(root, "Gem", "icon_gem", {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 150}, {210, 190});
    auto& title = Label(root, "Title", "QUILLAVEX", 150, {1000, 200}, {0, -20});
    title.SetOutline(kOutline, 20);
    title.SetBestFit(true, 90);
    Label(root, "Tagline", "HATCH. EVOLVE. KICK!", 54, {900, 90}, {0, -150}).SetColor(UiColor(0xFFE27A));

    auto& back = Picture(root, "Bar", "progress_back", {0.5f, 0}, {0.5f, 0.5f}, {kBarWidth, kBarHeight}, {0, 420});
    // Anchored at its left end, so a change of width moves only the right end. The full size is
    // 760 - 20 = 740 by 84 - 20 = 64 units.
    auto& fill = Picture(back.Owner(), "Fill", "progress_fill_yellow", {0, 0.5f}, {0, 0.5f},
                         {kBarWidth - 2 * kFillInset, kBarHeight - 2 * kFillInset}, {kFillInset, 0});
    auto* loading = Label(root, "Loading", "LOADING", 50, {600, 80}).Owner().GetComponent<qv::ui::RectTransform>();
    loading->SetAnchors({0.5f, 0}, {0.5f, 0});
    // Counted from the bottom edge after the new anchors, 100 units above the bar's centre.
    loading->SetAnchoredPosition({0, 520});

    // SetParts applies a progress of 0 at once, so the fill begins hidden and appears at 64 of 740
    // units, just under 9 percent.
    auto& view = root.AddComponent<PreloaderView>();
    // The fill's rounded ends are 32 sprite pixels each: narrower than both, it would draw squashed.
    view.SetParts(&group, fill.Owner().GetComponent<qv::ui::RectTransform>(), kBarWidth - 2 * kFillInset, 64);
    return view;
}

}  // namespace Game
