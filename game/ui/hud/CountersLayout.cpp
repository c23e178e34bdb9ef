/*
 * Builds the column of counters, one row for each view type, and hands the views to the layout
 * view in the order in which the controller slides them in.
 */
#include "engine/scene/GameObject.h"
#include "game/foundation/components/UiKit.h"
#include "game/ui/hud/CounterViews.h"

namespace Game {

namespace {

// Rows are 104 high, which leaves a gap of 14, the same gap SlideInRoutine uses when it closes up
// the column. Row 2 starts at -250 - 236 = -486.
constexpr float kRowHeight = 118;  // reference units between counters
constexpr float kTop = -250;       // below the level number's ribbon

template <class View>
View& Counter(qv::GameObject& column, const char* name, const char* icon, int row) {
    using namespace UiKit;
    auto& rect = Element(column, name, {0, 1}, {0, 0.5f}, {300, 104}, {40, kTop - kRowHeight * static_cast<float>(row)});
    Picture(rect.Owner(), "Back", "balance_back", {0, 0.5f}, {0, 0.5f}, {300, 96}, {0, 0}).SetColor(UiColor(0xFFFFFF, 0.92f));
    auto& image = Picture(rect.Owner(), "Icon", icon, {0, 0.5f}, {0.5f, 0.5f}, {112, 112}, {20, 4});
    auto& text = Label(rect.Owner(), "Value", "0", 62, {190, 96}, {50, 2});
    text.SetAlignment(qv::ui::Text::HAlign::Left, qv::ui::Text::VAlign::Middle);
    auto& view = rect.Owner().AddComponent<View>();
    view.SetParts(&text, image.Owner().template GetComponent<qv::ui::RectTransform>(), &rect);
    // Only BallsCounterView has SetImage, so the call must be dropped at compile time for the
    // other views.
    if constexpr (std::is_same_v<View, BallsCounterView>) view.SetImage(&image);
    return view;
}

}  // namespace

CountersLayoutView& BuildCountersLayoutView(qv::GameObject& parent) {
    auto& column = UiKit::Stretch(parent, "Counters");
    auto& layout = column.Owner().AddComponent<CountersLayoutView>();
    layout.SetCounters({&Counter<BallsCounterView>(column.Owner(), "Eggs", "icon_egg", 0),
                        &Counter<EnergyCounterView>(column.Owner(), "Energy", "icon_energy", 1),
                        &Counter<KeysCounterView>(column.Owner(), "Keys", "icon_key", 2),
                        &Counter<GemsCounterView>(column.Owner(), "Gems", "icon_gem", 3)});
    // Stays off until SlideInRoutine has placed the counters.
    column.Owner().SetActive(false);
    return layout;
}

}  // namespace Game
