/*
 * Binds the board's parts to checked handles and shows the best prize in two ways: setters that
 * put a state on screen at once, and routines that get there through tweens. SetParts has to come
 * first, since the handles are empty until then and the setters pass over empty ones. The claim
 * button, the caption and the hand change together in SetClaimButtonShown, which the instant and
 * the animated path share. A routine without its tween skips the wait and still applies its end
 * state.
 */
#include "game/features/missions/MissionsPopupView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace Game {

void MissionsPopupView::SetParts(const Parts& parts) {
    _progressFilledTween = parts.ProgressFilledTween;
    _progressResetTween = parts.ProgressResetTween;
    _showBestPrizeTween = parts.ShowBestPrizeTween;
    _shakeClaimButtonTween = parts.ShakeClaimButtonTween;
    _bestPrizeSkinImage = parts.BestPrizeSkinImage;
    _bestPrizeText = parts.BestPrizeText;
    _bestPrizeGemsObject = parts.BestPrizeGemsObject;
    _bestPrizeGemsText = parts.BestPrizeGemsText;
    _handImage = parts.HandImage;
    _claimBestPrizeButton = parts.ClaimBestPrizeButton;
    _closeButton = parts.CloseButton;
    _screenButton = parts.ScreenButton;
    if (parts.CloseButton) parts.CloseButton->Clicked().AddListener({this, &MissionsPopupView::OnCloseClicked});
    if (parts.ScreenButton) parts.ScreenButton->Clicked().AddListener({this, &MissionsPopupView::OnCloseClicked});
    if (parts.ClaimBestPrizeButton)
        parts.ClaimBestPrizeButton->Clicked().AddListener({this, &MissionsPopupView::OnClaimBestPrizeClicked});
    _progressPoints.clear();
    for (MissionsProgressPoint* point : parts.ProgressPoints) _progressPoints.emplace_back(point);
    _items.clear();
    _itemPointers = parts.Items;
    // Items must not be null, since each is dereferenced here; the buttons above may be absent.
    for (MissionsItemView* item : parts.Items) {
        _items.emplace_back(item);
        item->ClaimClicked.AddListener({this, &MissionsPopupView::OnItemClaimClicked});
    }
}

// Falls back to the view's own position when the button is gone or has no RectTransform, so a
// caller gets a usable point either way.
qv::Vec3 MissionsPopupView::ClaimButtonPosition() const {
    auto* button = _claimBestPrizeButton.Get();
    auto* rect = button ? button->Owner().GetComponent<qv::ui::RectTransform>() : nullptr;
    return rect ? rect->WorldPosition() : Owner().Position();
}

void MissionsPopupView::OnCloseClicked() {
    if (IsInteractable()) CloseClicked.Invoke();
}

void MissionsPopupView::OnClaimBestPrizeClicked() {
    if (!IsInteractable()) return;
    // Switched off before the signal goes out, so a second tap during the payout finds the button
    // dead. SetClaimButtonShown(true) switches it on again.
    if (auto* button = _claimBestPrizeButton.Get()) button->IsInteractable = false;
    ClaimBestPrizeClicked.Invoke();
}

void MissionsPopupView::OnItemClaimClicked(MissionsItemView* item) {
    if (IsInteractable()) ClaimClicked.Invoke(item);
}

void MissionsPopupView::SetClaimButtonShown(bool shown) {
    if (auto* button = _claimBestPrizeButton.Get()) {
        button->Owner().SetActive(shown);
        button->Owner().SetLocalScale(qv::Vec3(1));
        button->IsInteractable = shown;
    }
    // The prize's caption makes room for the button.
    if (auto* text = _bestPrizeText.Get()) text->Owner().SetActive(!shown);
    if (auto* hand = _handImage.Get()) hand->Owner().SetActive(shown);
}

void MissionsPopupView::ResetView() {
    if (auto* hand = _handImage.Get()) {
        hand->SetColor({1, 1, 1, 0});
        hand->Owner().SetActive(false);
    }
    SetClaimButtonShown(false);
}

void MissionsPopupView::SetPrizeMode(MissionsPrizeMode mode) {
    if (auto* gems = _bestPrizeGemsObject.Get()) gems->SetActive(mode == MissionsPrizeMode::Gems);
    if (auto* skin = _bestPrizeSkinImage.Get()) skin->Owner().SetActive(mode == MissionsPrizeMode::Skin);
}

void MissionsPopupView::SetBestPrizeGems(int64_t amount, const Zelmo::LongFormatter& formatter) {
    if (auto* text = _bestPrizeGemsText.Get()) text->SetText(formatter.Format(amount));
}

void MissionsPopupView::SetBestPrizeSprite(std::shared_ptr<qv::Image> sprite) {
    if (auto* image = _bestPrizeSkinImage.Get()) image->SetSprite(qv::ui::Sprite(std::move(sprite)));
}

void MissionsPopupView::SetBestPrizeProgress(int checked) {
    // With checked = 2 and five points, indexes 0 and 1 are checked and 2 to 4 are cleared. A
    // count beyond the row fills it, and 0 empties it.
    for (size_t i = 0; i < _progressPoints.size(); ++i)
        if (auto* point = _progressPoints[i].Get()) point->SetChecked(static_cast<int>(i) < checked);
}

void MissionsPopupView::ShowClaimButton() {
    SetClaimButtonShown(true);
    // SetClaimButtonShown leaves the colour alone and ResetView sets the hand's alpha to 0, so
    // without this line the hand would be active but invisible.
    if (auto* hand = _handImage.Get()) hand->SetColor({1, 1, 1, 1});
}

bool MissionsPopupView::IsClaimButtonShown() const {
    auto* button = _claimBestPrizeButton.Get();
    return button && button->Owner().ActiveSelf();
}

qv::Routine MissionsPopupView::ShowClaimButtonRoutine() {
    SetClaimButtonShown(true);
    if (auto* button = _claimBestPrizeButton.Get()) button->IsInteractable = false;
    if (auto* hand = _handImage.Get()) hand->SetColor({1, 1, 1, 1});
    // Copied into the routine so that nothing after the wait reads a member of the view; if the
    // button is destroyed meanwhile, the copy yields null.
    qv::Handle<SimpleButton> button = _claimBestPrizeButton;
    if (auto* tween = _progressFilledTween.Get()) co_await tween->AnimationRoutine();
    if (auto* claim = button.Get()) claim->IsInteractable = true;
}

qv::Routine MissionsPopupView::CheckPointsRoutine(int upTo) {
    std::vector<qv::Handle<MissionsProgressPoint>> points = _progressPoints;
    for (size_t i = 0; i < points.size() && static_cast<int>(i) < upTo; ++i) {
        auto* point = points[i].Get();
        // Points already earned are skipped without a wait: with upTo = 3 and the first two
        // checked, only the third one plays.
        if (!point || point->IsChecked) continue;
        co_await point->CheckRoutine();
    }
}

qv::Routine MissionsPopupView::ProgressResetRoutine() {
    // The tween plays first, while the full row and the button are still in place; clearing them
    // earlier would leave it nothing to animate. The view is used again after the wait, so it must
    // outlive the tween.
    if (auto* tween = _progressResetTween.Get()) co_await tween->AnimationRoutine();
    SetClaimButtonShown(false);
    SetBestPrizeProgress(0);
}

qv::Routine MissionsPopupView::ShowBestPrizeRoutine() {
    if (auto* tween = _showBestPrizeTween.Get()) co_await tween->AnimationRoutine();
}

qv::Routine MissionsPopupView::ShakeClaimButtonRoutine() {
    if (auto* tween = _shakeClaimButtonTween.Get()) co_await tween->AnimationRoutine();
}

}  // namespace Game
