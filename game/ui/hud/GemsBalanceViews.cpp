/*
 * Writes the balance and fits its panel, and supplies the points flying gems start from or aim at.
 * World positions from the icon or an anchor go through ToCanvas to become canvas units.
 */
#include "game/ui/hud/GemsBalanceViews.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <string>

namespace Game {

namespace {
constexpr float kPanelPadding = 150;  // reference units: the icon and the panel's rounded ends
constexpr float kMinPanelWidth = 300;
}  // namespace

void GemsBalanceView::SetParts(qv::ui::Text* value, qv::ui::RectTransform* icon, qv::ui::RectTransform* panel) {
    _valueText = value;
    _icon = icon;
    _panel = panel;
}

// The value is remembered even without a text. An unchanged value returns early, so passing
// another formatter alone does not rewrite the text.
void GemsBalanceView::SetValue(int64_t value, const Zelmo::LongFormatter* formatter) {
    if (value == _value) return;
    _value = value;
    if (!_valueText) return;
    _valueText->SetText(formatter ? formatter->Format(value) : std::to_string(value));
    FitPanel();
}

const std::string& GemsBalanceView::Text() const {
    static const std::string kNone;
    return _valueText ? _valueText->GetText() : kNone;
}

// A text 200 wide gives a panel of 350 and a text box of 350 - 150 + 40 = 240. A text 100 wide
// would need only 250, so the minimum of 300 applies and the box is 190.
void GemsBalanceView::FitPanel() {
    if (!_panel || !_valueText) return;
    const float width = std::max(kMinPanelWidth, _valueText->PreferredWidth() + kPanelPadding);
    _panel->SetSizeDelta({width, _panel->SizeDelta().y});
    if (auto* text = _valueText->Owner().GetComponent<qv::ui::RectTransform>()) text->SetSizeDelta({width - kPanelPadding + 40, text->SizeDelta().y});
}

qv::Vec3 GemsBalanceView::IconPosition() const { return _icon ? _icon->WorldPosition() : Owner().Position(); }

void GemsBalanceView::SetIconScale(float scale) {
    if (_icon) _icon->Owner().SetLocalScale(qv::Vec3(scale));
}

qv::Vec3 GemsAnchorView::Position() const {
    auto* rect = Owner().GetComponent<qv::ui::RectTransform>();
    return rect ? rect->WorldPosition() : Owner().Position();
}

qv::Vec2 RewardParticleView::Position() const {
    auto* rect = Transform();
    if (!rect) return {0, 0};
    return qv::ui::RectCenter(rect->CanvasRect());
}

void RewardParticleView::SetPosition(qv::Vec2 canvasPoint) {
    if (auto* rect = Transform()) rect->SetCanvasPosition(canvasPoint);
}

// Without a canvas the world point's x and y are returned unconverted.
qv::Vec2 RewardsAnimationView::ToCanvas(qv::Vec3 world) const {
    auto* rect = Owner().GetComponent<qv::ui::RectTransform>();
    qv::ui::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    return canvas ? canvas->WorldToCanvas(world) : qv::Vec2(world);
}

}  // namespace Game
