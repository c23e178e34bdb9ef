/*
 * Sizes buttons to their text and places the label, icon and reward group inside them. A text
 * change measures the label, then calls the virtual UpdateLayout, so each button type arranges its
 * own parts. While the button is inactive the change only sets _dirty, and OnEnable does the
 * layout later. Enabled state takes a separate path, UpdateState, which changes only alpha on the
 * label and rewards.
 */
#include "game/foundation/components/TextButton.h"

#include "engine/scene/GameObject.h"

#include <cmath>

namespace Game {

void TextButton::SetParts(const Parts& parts) {
    _rect = parts.Rect;
    _label = parts.Label;
    _leftMargin = parts.LeftMargin;
    _rightMargin = parts.RightMargin;
}

qv::Vec3 TextButton::Position() const {
    auto* rect = _rect.Get();
    return rect ? rect->WorldPosition() : qv::Vec3(0);
}

std::string TextButton::Text() const {
    auto* label = _label.Get();
    return label ? label->GetText() : std::string();
}

void TextButton::SetText(std::string text, bool shouldDisableBold) {
    if (auto* label = _label.Get()) {
        label->SetText(std::move(text));
        if (shouldDisableBold && label->GetFontStyle() == qv::ui::FontStyle::Bold) label->SetFontStyle(qv::ui::FontStyle::Normal);
    }
    if (Owner().ActiveInHierarchy()) {
        ForceUpdateLayout();
    } else {
        _dirty = true;
    }
}

// Rounds up so the reserved width is not less than the text needs: 120.2 becomes 121. A result of
// 0 also stands for "not measured yet" in UpdateLayout.
int TextButton::MeasureText() {
    auto* label = _label.Get();
    _textWidth = label ? static_cast<int>(std::ceil(label->PreferredWidth())) : 0;
    return _textWidth;
}

// Measures even when a width is cached, because the text may have changed. With layout switched
// off it still refreshes the width and clears the flag.
void TextButton::ForceUpdateLayout() {
    _dirty = false;
    MeasureText();
    UpdateLayout();
}

void TextButton::SetWidth(float width) {
    if (auto* rect = _rect.Get()) rect->SetSizeDelta({width, rect->SizeDelta().y});
}

void TextButton::SetLabelX(float x) {
    // Stored even without a label, since CtaRewardsButton places its group by it.
    _textPositionX = x;
    if (auto* label = _label.Get())
        if (auto* rect = label->Owner().GetComponent<qv::ui::RectTransform>())
            rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void TextButton::UpdateLayout() {
    if (!_layoutEnabled) return;
    if (_textWidth == 0) MeasureText();
    const int width = _leftMargin + _textWidth + _rightMargin;
    // The offset is from the button's middle. Margins 20 and 40 with text 100 give width 160 and x
    // = 20 + 50 - 80 = -10, half the difference of the margins.
    SetLabelX(static_cast<float>(_leftMargin + _textWidth / 2 - width / 2));
    SetWidth(static_cast<float>(width));
}

void TextButton::SetAlpha(qv::ui::Graphic* graphic, float alpha) {
    if (!graphic) return;
    qv::Vec4 color = graphic->Color();
    color.a = alpha;
    graphic->SetColor(color);
}

void TextButton::UpdateState() {
    SimpleButton::UpdateState();
    SetAlpha(_label.Get(), IsEnabled() ? 1.0f : _disabledTextAlpha);
}

void TextButton::OnEnable() {
    SimpleButton::OnEnable();
    if (_dirty) ForceUpdateLayout();
}

void CtaButton::SetIcon(const Icon& icon) {
    _icon = icon.Rect;
    _iconSpacing = icon.Spacing;
}

void CtaButton::SetAdsEnabled(bool enabled) {
    _isAdsEnabled = enabled;
    if (auto* icon = _icon.Get()) icon->Owner().SetActive(enabled);
    if (Owner().ActiveInHierarchy()) {
        // The text is the same, so the cached width is reused.
        UpdateLayout();
    } else {
        _dirty = true;
    }
}

void CtaButton::UpdateLayout() {
    if (!_layoutEnabled) return;
    if (_textWidth == 0) MeasureText();
    auto* icon = _icon.Get();
    if (_isAdsEnabled && icon) {
        const float iconWidth = icon->SizeDelta().x;
        const float width = iconWidth + static_cast<float>(_iconSpacing + _leftMargin + _textWidth + _rightMargin);
        // With icon 60, spacing 10, margins 20 and 40 and text 100, the width is 230 and x = -115
        // + 20 + 60 + 10 + 50 = 25. The text then starts 90 units from the left edge, just past
        // the icon and its spacing.
        SetLabelX(-width / 2 + static_cast<float>(_leftMargin) + iconWidth + static_cast<float>(_iconSpacing) +
                  static_cast<float>(_textWidth) / 2);
        // Measured from the button's left edge, so the icon anchors there.
        icon->SetAnchoredPosition({static_cast<float>(_leftMargin) + iconWidth / 2, icon->AnchoredPosition().y});
        SetWidth(width);
    } else {
        // Without an icon the right margin is used on both sides, which keeps the label centred:
        // text 100 and margin 40 give 180.
        SetLabelX(0);
        SetWidth(static_cast<float>(_textWidth + 2 * _rightMargin));
    }
}

void RewardsLabel::Set(qv::ui::Text* text, qv::ui::Graphic* icon, float disabledAlpha) {
    _text = text;
    _icon = icon;
    _disabledAlpha = disabledAlpha;
}

void RewardsLabel::SetRewards(int64_t value, const Zelmo::LongFormatter* formatter) {
    // Compares the amount alone, so a different formatter shows only with the next new amount.
    if (value == _shown) return;
    if (auto* text = _text.Get())
        text->SetText(formatter ? formatter->Format(value) : std::to_string(value));
    _shown = value;
}

void RewardsLabel::UpdateState(bool enabled) {
    const float alpha = enabled ? 1.0f : _disabledAlpha;
    for (qv::ui::Graphic* graphic : {static_cast<qv::ui::Graphic*>(_text.Get()), _icon.Get()}) {
        if (!graphic) continue;
        qv::Vec4 color = graphic->Color();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

void CtaRewardsButton::UpdateLayout() {
    // Repeats the base's check, since the base returning early would not stop the group from being
    // moved below.
    if (!_layoutEnabled) return;
    // Must run first: it sets the _textPositionX that the group then takes.
    CtaButton::UpdateLayout();
    if (auto* group = _group.Get()) group->SetAnchoredPosition({_textPositionX, group->AnchoredPosition().y});
}

}  // namespace Game
