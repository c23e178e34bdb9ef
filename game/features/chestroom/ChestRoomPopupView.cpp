/*
 * Shows the chest room and passes clicks out as signals, while prizes, balances and the choice of
 * state are left to the caller. SetParts has to come first, because the other calls work through
 * the handles and lists it fills. Show puts the panel back to its start, and SetState then swaps
 * the buttons. Both stop the routines on the view's own object before starting their own, so the
 * latest call decides which animation plays. Rays and chest wobble need no routine: the caller
 * moves them on each update.
 */
#include "game/features/chestroom/ChestRoomPopupView.h"

#include "engine/scene/GameObject.h"
#include "framework/animation/Tweener.h"

#include <algorithm>
#include <cmath>

namespace Game {

// The controller sizes its open flags from TotalChests in its constructor, so the parts must be
// set before it is built. Buttons may be null, but entries of Items may not, as their Clicked
// signal is reached directly.
void ChestRoomPopupView::SetParts(const Parts& parts) {
    _canvasGroup = parts.CanvasGroup;
    _raysTransformA = parts.RaysA;
    _raysTransformB = parts.RaysB;
    _bestPrize = parts.BestPrize;
    _bestPrizeImage = parts.BestPrizeImage;
    _showTween = parts.ShowTween;
    _showMoreKeysButtonsTween = parts.ShowMoreKeysButtonsTween;
    _showKeysTween = parts.ShowKeysTween;
    _showClaimButtonsTween = parts.ShowClaimButtonsTween;
    _moreKeysToClaimButtonsTween = parts.MoreKeysToClaimButtonsTween;
    _moreKeysButton = parts.MoreKeysButton;
    _cancelButton = parts.CancelButton;
    _claimXButton = parts.ClaimXButton;
    _claimButton = parts.ClaimButton;
    _sprites = parts.Sprites;
    if (parts.ClaimButton) parts.ClaimButton->Clicked().AddListener({this, &ChestRoomPopupView::OnClaimClicked});
    if (parts.CancelButton) parts.CancelButton->Clicked().AddListener({this, &ChestRoomPopupView::OnCancelClicked});
    _keys.assign(parts.Keys.begin(), parts.Keys.end());
    _chests.assign(parts.Chests.begin(), parts.Chests.end());
    _fireworksEffects.assign(parts.FireworksEffects.begin(), parts.FireworksEffects.end());
    _items.clear();
    for (size_t i = 0; i < parts.Items.size(); ++i) {
        _items.emplace_back(parts.Items[i]);
        // Each listener keeps its own copy of the position, which is the chest number the
        // controller receives. Items and Chests are looked up by this same number, so both lists
        // must be in the same order.
        const int index = static_cast<int>(i);
        parts.Items[i]->Clicked.AddListener(Zelmo::Callback<>{this, [this, index] { OnItemClicked(index); }});
    }
}

ChestRoomItemView* ChestRoomPopupView::Item(int index) const {
    return index >= 0 && index < TotalChests() ? _items[static_cast<size_t>(index)].Get() : nullptr;
}

ChestRoomChestView* ChestRoomPopupView::Chest(int index) const {
    return index >= 0 && index < static_cast<int>(_chests.size()) ? _chests[static_cast<size_t>(index)].Get() : nullptr;
}

// The names are crossed: this is the place of the multiplied claim's button, and ClaimXAnchor
// gives the plain one's. The controller pairs them that way, so swapping one side alone would send
// the gems from the wrong button. Without a button the view's own position serves.
qv::Vec3 ChestRoomPopupView::ClaimAnchor() const {
    auto* button = _claimXButton.Get();
    return button ? button->Position() : Owner().Position();
}

qv::Vec3 ChestRoomPopupView::ClaimXAnchor() const {
    auto* button = _claimButton.Get();
    return button ? button->Position() : Owner().Position();
}

int ChestRoomPopupView::AvailableKeys() const {
    int count = 0;
    for (const auto& key : _keys)
        if (key && key->IsAvailable()) ++count;
    return count;
}

void ChestRoomPopupView::SetButton(qv::Component* button, bool shown, bool interactable) {
    if (!button) return;
    button->Owner().SetActive(shown);
    if (auto* simple = dynamic_cast<SimpleButton*>(button)) simple->IsInteractable = interactable;
}

void ChestRoomPopupView::Show() {
    _state = ChestRoomState::Picking;
    // Bursts run on their own objects, out of reach of the StopAllRoutines below, so they are
    // switched off here.
    for (const auto& effect : _fireworksEffects)
        if (auto* tween = effect.Get())
            if (auto* object = tween->GetSceneObject()) object->SetActive(false);
    for (int i = 0; i < TotalChests(); ++i) {
        if (auto* chest = Chest(i)) chest->ResetChest();
        if (auto* item = Item(i)) {
            item->HidePrizes();
            item->SetClickable(true);
        }
    }
    // The element type is spelled out because the four buttons have different classes and meet
    // only as components.
    for (qv::Component* button : std::initializer_list<qv::Component*>{_moreKeysButton.Get(), _cancelButton.Get(),
                                                                          _claimXButton.Get(), _claimButton.Get()})
        SetButton(button, false, false);
    Owner().SetActive(true);
    // Undoes the lock a claim put on the panel, which would otherwise still hold at the next
    // visit.
    SetInteractable(true);
    // Stopping comes before the start of the show tween, or it would stop that one too.
    Owner().StopAllRoutines();
    if (auto* tween = _showTween.Get()) StartRoutine(tween->AnimationRoutine());
}

float ChestRoomPopupView::ShowDuration() const {
    auto* tween = _showTween.Get();
    return tween ? tween->GetDuration() : 0;
}

void ChestRoomPopupView::SetInteractable(bool interactable) {
    if (auto* group = _canvasGroup.Get()) {
        group->SetInteractable(interactable);
        group->SetBlocksRaycasts(interactable);
    }
}

// Hides the buttons only once the keys' tween has ended. SetState stops this routine on the next
// change, so it can't hide buttons a later state has just shown.
qv::Routine ChestRoomPopupView::AfterKeys(ChestRoomPopupView* self, qv::Handle<Zelmo::Tween> tween) {
    if (auto* animation = tween.Get()) co_await animation->AnimationRoutine();
    for (qv::Component* button : std::initializer_list<qv::Component*>{self->_moreKeysButton.Get(), self->_cancelButton.Get(),
                                                                          self->_claimXButton.Get(), self->_claimButton.Get()})
        self->SetButton(button, false, false);
}

void ChestRoomPopupView::SetState(ChestRoomState state) {
    Owner().StopAllRoutines();
    switch (state) {
        case ChestRoomState::Picking:
            // After a video the offer is still on screen: its buttons stay visible but dead while
            // the keys come in, and AfterKeys then hides them. Buttons already hidden stay hidden.
            SetButton(_moreKeysButton.Get(), _moreKeysButton && _moreKeysButton->Owner().ActiveSelf(), false);
            SetButton(_cancelButton.Get(), _cancelButton && _cancelButton->Owner().ActiveSelf(), false);
            StartRoutine(AfterKeys(this, _showKeysTween));
            break;
        case ChestRoomState::MoreKeys:
            SetButton(_moreKeysButton.Get(), true, true);
            SetButton(_cancelButton.Get(), true, true);
            if (auto* tween = _showMoreKeysButtonsTween.Get()) StartRoutine(tween->AnimationRoutine());
            break;
        case ChestRoomState::Claim:
            SetButton(_claimXButton.Get(), true, true);
            SetButton(_claimButton.Get(), true, true);
            // _state still holds the state being left. With every chest open the claims come
            // straight from Picking and use their own tween; after a cancel they come from
            // MoreKeys.
            if (_state != ChestRoomState::Picking) {
                // The claims take the place of the offer of more keys.
                SetButton(_moreKeysButton.Get(), false, false);
                SetButton(_cancelButton.Get(), false, false);
                if (auto* tween = _moreKeysToClaimButtonsTween.Get()) StartRoutine(tween->AnimationRoutine());
            } else if (auto* tween = _showClaimButtonsTween.Get()) {
                StartRoutine(tween->AnimationRoutine());
            }
            break;
    }
    // Set last, because the Claim case above reads the previous state.
    _state = state;
}

// Lights the first icons of the row: with 2 keys, icons 0 and 1 are on and icon 2 is off. A
// balance above the number of icons lights them all.
void ChestRoomPopupView::SetKeysBalance(int keys) {
    for (size_t i = 0; i < _keys.size(); ++i)
        if (auto* key = _keys[i].Get()) key->SetAvailable(static_cast<int>(i) < keys);
}

void ChestRoomPopupView::ShowPrize(int index, const ChestRoomPrizeData& prize) {
    if (auto* item = Item(index)) {
        item->ShowPrize(prize);
        item->SetClickable(false);
    }
    if (auto* chest = Chest(index)) chest->PlayOpenAnimation(prize.Type);
}

// The controller calls this before SetState(Claim), so the amounts are in place when the buttons
// appear.
void ChestRoomPopupView::SetRewards(int64_t plain, int64_t multiplied, const Zelmo::LongFormatter& formatter) {
    if (auto* button = _claimXButton.Get()) button->SetRewards(multiplied, &formatter);
    if (auto* button = _claimButton.Get()) button->SetRewards(plain, &formatter);
}

void ChestRoomPopupView::SetBestPrize(const ChestRoomPrizeData& prize) {
    auto* object = _bestPrize.Get();
    if (!object) return;
    if (prize.Type != RewardType::Skin) {
        object->SetActive(false);
        return;
    }
    // The picture changes while the frame is off, so the interface draws it anew when it comes back.
    object->SetActive(false);
    if (auto* image = _bestPrizeImage.Get()) {
        // The prize's own image wins over a named library sprite. With neither, the earlier
        // picture stays.
        if (prize.Image) image->SetSprite(qv::ui::Sprite(prize.Image));
        else if (_sprites && !prize.Sprite.empty() && _sprites->Has(prize.Sprite)) image->SetSprite(_sprites->Get(prize.Sprite));
    }
    object->SetActive(true);
    // Full colour returns with each new picture, so a caller that wants it grey must set that
    // afterwards, as ReopenChests does.
    SetBestPrizeGrayscale(0);
}

void ChestRoomPopupView::SetBestPrizeGrayscale(float value) {
    if (auto* image = _bestPrizeImage.Get()) {
        // Brightness falls from 1 to _bestPrizeHideBrightness as the value goes from 0 to 1: at
        // 0.5 it is 0.5 * (0.85 - 1) + 1 = 0.925.
        image->SetBrightness(std::clamp(value, 0.0f, 1.0f) * (_bestPrizeHideBrightness - 1) + 1);
        image->SetGrayscale(value);
    }
}

float ChestRoomPopupView::BestPrizeGrayscale() const {
    auto* image = _bestPrizeImage.Get();
    return image ? image->Grayscale() : 0;
}

bool ChestRoomPopupView::IsBestPrizeShown() const {
    auto* object = _bestPrize.Get();
    return object && object->ActiveSelf();
}

// Fades the picture to grey and leaves its frame on. The fade runs on the view's object, so it
// must start after any SetState of the same click, which would stop it.
void ChestRoomPopupView::HideBestPrize() {
    StartRoutine(Zelmo::Tweener::TweenValueUnscaled(0, 1, _bestPrizeHideDuration, [this](float v) { SetBestPrizeGrayscale(v); }));
}

void ChestRoomPopupView::AnimateRays(float a, float b) {
    for (auto [object, degrees] : {std::pair{_raysTransformA.Get(), a}, std::pair{_raysTransformB.Get(), b}}) {
        if (!object) continue;
        qv::Vec3 euler = object->LocalEulerAngles();
        // Keeps the angle within one turn so it can't grow and lose precision: 350 + 15 becomes 5.
        euler.z = std::fmod(euler.z + degrees, 360.0f);
        object->SetLocalEulerAngles(euler);
    }
}

void ChestRoomPopupView::AnimateChests(float speed, float amplitude, double time) {
    // The sine is taken in double, so a long running time still gives a smooth swing. All closed
    // chests share it and move in step, between -amplitude and +amplitude.
    const float s = static_cast<float>(std::sin(time * speed));
    for (int i = 0; i < static_cast<int>(_chests.size()); ++i)
        if (auto* chest = Chest(i); chest && !chest->IsOpened) chest->SetWobble(s * amplitude);
}

qv::Routine ChestRoomPopupView::Firework(qv::Handle<Zelmo::Tween> effect) {
    auto* tween = effect.Get();
    if (!tween) co_return;
    if (auto* object = tween->GetSceneObject()) object->SetActive(true);
    co_await tween->AnimationRoutine();
    // A burst fades as it went up.
    if (auto* again = effect.Get()) co_await again->ReversedAnimationRoutine();
    if (auto* again = effect.Get())
        if (auto* object = again->GetSceneObject()) object->SetActive(false);
}

void ChestRoomPopupView::PlayFireworksFX() {
    // Each burst runs on its own object, so a change of the buttons' state does not cut it short.
    for (const auto& effect : _fireworksEffects)
        if (auto* tween = effect.Get())
            if (auto* object = tween->GetSceneObject()) {
                // Show and the end of a burst leave the object off, so it goes on before a routine
                // is started on it.
                object->SetActive(true);
                object->StartRoutine(Firework(effect));
            }
}

}  // namespace Game
