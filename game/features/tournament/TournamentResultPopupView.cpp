/*
 * Turns the prize amounts and pictures its caller hands in into texts and icons, and passes a tap
 * on the plain claim button on as a signal. SetParts comes first: it stores the prefix that the
 * button amounts are built with, and until then the setters find no parts and do nothing. A part
 * that is missing or gone is skipped, so a setter still updates the parts that remain.
 */
#include "game/features/tournament/TournamentResultPopupView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Game {

void TournamentResultPopupView::SetParts(const Parts& parts) {
    _items.clear();
    for (TournamentItemView* item : parts.Items) _items.emplace_back(item);
    _buttonRewardPrefix = parts.ButtonRewardPrefix;
    _claimButton = parts.ClaimButton;
    _claimButtonAds = parts.ClaimButtonAds;
    _buttonRewardTMP = parts.ButtonReward;
    _buttonRewardAdsTMP = parts.ButtonRewardAds;
    _rewardTMP = parts.Reward;
    _rewardIcons.clear();
    for (qv::ui::Image* icon : parts.RewardIcons) _rewardIcons.emplace_back(icon);
    _rewardLayout = parts.RewardLayout;
    // Only the plain button is wired here; taps on the video button do not pass through OnClaim.
    if (parts.ClaimButton) parts.ClaimButton->Clicked().AddListener({this, &TournamentResultPopupView::OnClaim});
}

void TournamentResultPopupView::OnClaim() {
    if (IsInteractable()) ClaimClicked.Invoke();
}

qv::Vec3 TournamentResultPopupView::ClaimButtonPosition() const {
    const SimpleButton* button = _claimButton.Get();
    // Without the button the popup's own position stands in, so the caller still gets a point to
    // start from.
    return button ? button->Owner().Position() : Owner().Position();
}

qv::Vec3 TournamentResultPopupView::ClaimAdsButtonPosition() const {
    const CtaRewardsButton* button = _claimButtonAds.Get();
    return button ? button->Position() : Owner().Position();
}

TournamentItemView* TournamentResultPopupView::GetItem(int index) const {
    if (index < 0 || index >= static_cast<int>(_items.size())) return nullptr;
    return _items[static_cast<size_t>(index)].Get();
}

void TournamentResultPopupView::SetButtonReward(int64_t amount, const Zelmo::LongFormatter& formatter) {
    if (qv::ui::Text* text = _buttonRewardTMP.Get()) text->SetText(_buttonRewardPrefix + formatter.Format(amount));
}

void TournamentResultPopupView::SetButtonRewardAds(int64_t amount, const Zelmo::LongFormatter& formatter) {
    if (qv::ui::Text* text = _buttonRewardAdsTMP.Get()) text->SetText(_buttonRewardPrefix + formatter.Format(amount));
}

void TournamentResultPopupView::SetAdsCaption(const std::string& caption) {
    CtaRewardsButton* button = _claimButtonAds.Get();
    if (!button) return;
    // Only ASCII letters change, so other scripts pass through whole.
    std::string text = caption;
    // The unsigned parameter matters: toupper on a negative char is undefined, and the bytes of
    // multi-byte UTF-8 letters are 0x80 and up.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
    });
    if (button->Text() != text) button->SetText(std::move(text));
}

void TournamentResultPopupView::SetReward(const std::vector<std::shared_ptr<qv::Image>>& sprites, int64_t amount) {
    for (size_t i = 0; i < _rewardIcons.size(); ++i) {
        qv::ui::Image* icon = _rewardIcons[i].Get();
        if (!icon) continue;
        // An icon takes the picture at its own index, so a null picture hides its icon and does
        // not move the next one up: with three icons, {monster, null} shows the first only.
        const bool shown = i < sprites.size() && sprites[i];
        if (shown) icon->SetSprite(qv::ui::Sprite(sprites[i]));
        icon->Owner().SetActive(shown);
    }
    if (qv::ui::Text* text = _rewardTMP.Get()) {
        text->SetText(std::to_string(amount));
        // Measured after SetText, as the preferred width depends on the new digits; the height is
        // kept.
        if (auto* rect = text->Owner().GetComponent<qv::ui::RectTransform>())
            rect->SetSizeDelta({text->PreferredWidth() + 10, rect->SizeDelta().y});
    }
    // Comes last, once the icons shown and the amount's width are settled.
    if (SimpleLayout* layout = _rewardLayout.Get()) layout->Redraw();
}

int TournamentResultPopupView::ShownRewardIcons() const {
    int shown = 0;
    for (const auto& icon : _rewardIcons)
        if (icon && icon->Owner().ActiveSelf()) ++shown;
    return shown;
}

std::string TournamentResultPopupView::RewardText() const { return _rewardTMP ? _rewardTMP->GetText() : std::string(); }

}  // namespace Game
