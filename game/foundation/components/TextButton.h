#pragma once
// Buttons with a label that size themselves to it, optionally with a video icon (call to action) and a
// reward amount.
//
//     auto& claim = object.AddComponent<Game::CtaRewardsButton>();
//     claim.SetParts({&rect, &label, 20, 40});
//     claim.SetText("Claim");
//     claim.SetAdsEnabled(true);                         // icon shown, width grows by it
//     claim.SetRewards(1500, &formatter);                // "1.5K"
//
// Widths are in interface units. A label set while the button is inactive is laid out when it shows.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/formatters/NumberFormatter.h"
#include "game/foundation/components/SimpleButton.h"

#include <cstdint>
#include <string>

namespace Game {

class TextButton : public SimpleButton {
public:
    struct Parts {
        qv::ui::RectTransform* Rect = nullptr;
        qv::ui::Text* Label = nullptr;
        /// Interface units left and right of the label.
        int LeftMargin = 0;
        int RightMargin = 0;
    };
    void SetParts(const Parts& parts);
    void SetLayoutEnabled(bool enabled) { _layoutEnabled = enabled; }
    /// Label alpha while disabled.
    void SetDisabledTextAlpha(float alpha) { _disabledTextAlpha = alpha; }

    /// The world position of the button's rectangle; zero without one.
    qv::Vec3 Position() const;
    std::string Text() const;
    /// Sets the label's text; `shouldDisableBold` turns a bold label to the normal style (kept from then on).
    /// Lays the button out at once when it is active, else on its next activation.
    void SetText(std::string text, bool shouldDisableBold = false);
    void ForceUpdateLayout();
    virtual void UpdateLayout();
    void UpdateState() override;

    int TextWidth() const { return _textWidth; }
    float TextPositionX() const { return _textPositionX; }

protected:
    void OnEnable() override;
    bool MarkOrLayOut();
    int MeasureText();
    void SetWidth(float width);
    void SetLabelX(float x);
    static void SetAlpha(qv::ui::Graphic* graphic, float alpha);

    qv::Handle<qv::ui::RectTransform> _rect;
    qv::Handle<qv::ui::Text> _label;
    int _leftMargin = 0, _rightMargin = 0;
    bool _layoutEnabled = true;
    float _disabledTextAlpha = 0.5f;
    bool _dirty = false;
    int _textWidth = 0;
    float _textPositionX = 0;
};

class CtaButton : public TextButton, public ICtaButton {
public:
    struct Icon {
        qv::ui::RectTransform* Rect = nullptr;
        /// Interface units between the icon and the label.
        int Spacing = 0;
    };
    void SetIcon(const Icon& icon);

    bool IsAdsEnabled() const override { return _isAdsEnabled; }
    void SetAdsEnabled(bool enabled);
    void UpdateLayout() override;
    Zelmo::Signal<>& Clicked() override { return SimpleButton::Clicked(); }
    Zelmo::Signal<>& Showed() override { return SimpleButton::Showed(); }

protected:
    qv::Handle<qv::ui::RectTransform> _icon;
    int _iconSpacing = 0;
    bool _isAdsEnabled = true;
};

/// The reward part of a button: an amount that is redrawn only when it changes.
class RewardsLabel {
public:
    void Set(qv::ui::Text* text, qv::ui::Graphic* icon, float disabledAlpha);
    /// Shows the amount, through the formatter when given; an unchanged amount does nothing.
    void SetRewards(int64_t value, const Zelmo::LongFormatter* formatter);
    void UpdateState(bool enabled);
    int64_t Shown() const { return _shown; }

private:
    qv::Handle<qv::ui::Text> _text;
    qv::Handle<qv::ui::Graphic> _icon;
    float _disabledAlpha = 0.5f;
    int64_t _shown = 0;
};

class RewardsButton : public TextButton {
public:
    RewardsLabel Rewards;
    void SetRewards(int64_t value, const Zelmo::LongFormatter* formatter) { Rewards.SetRewards(value, formatter); }
    void UpdateState() override {
        TextButton::UpdateState();
        Rewards.UpdateState(IsEnabled());
    }
};

class CtaRewardsButton : public CtaButton {
public:
    RewardsLabel Rewards;
    void SetRewardsGroup(qv::ui::RectTransform* group) { _group = group; }
    void SetRewards(int64_t value, const Zelmo::LongFormatter* formatter) { Rewards.SetRewards(value, formatter); }
    void UpdateState() override {
        TextButton::UpdateState();
        Rewards.UpdateState(IsEnabled());
    }
    /// The call-to-action layout, then the rewards group follows the label.
    void UpdateLayout() override;

private:
    qv::Handle<qv::ui::RectTransform> _group;
};

}  // namespace Game
