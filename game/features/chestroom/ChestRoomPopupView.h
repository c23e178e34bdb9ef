#pragma once
// "ChestRoom": a grid of closed chests under turning rays, the row of keys, the best prize on top, and by the
// room's state no buttons (keys to spend), more keys for a video or stop, or the plain and the multiplied
// claim.
//
//     view.Show();                                  // every chest closed, the buttons hidden
//     view.SetKeysBalance(3);
//     view.ShowPrize(4, prize);
//     view.SetState(ChestRoomState::Claim);
//
// Lifetime: parts followed by checked handles; the routines run on the view's own object.
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "framework/animation/Tween.h"
#include "framework/signals/Signal.h"
#include "game/features/chestroom/ChestRoomChestView.h"
#include "game/features/chestroom/ChestRoomItemView.h"
#include "game/features/chestroom/ChestRoomKeyView.h"
#include "game/foundation/components/TextButton.h"

#include <vector>

namespace Game {

/// Picking: keys shown, no buttons. MoreKeys: more keys for a video, or stop. Claim: the two claims.
QV_ENUM(ChestRoomState, Picking, MoreKeys, Claim);

class ChestRoomPopupView : public qv::Component {
public:
    struct Parts {
        qv::ui::CanvasGroup* CanvasGroup = nullptr;
        qv::GameObject* RaysA = nullptr;
        qv::GameObject* RaysB = nullptr;
        qv::GameObject* BestPrize = nullptr;
        qv::ui::Image* BestPrizeImage = nullptr;
        Zelmo::Tween* ShowTween = nullptr;
        Zelmo::Tween* ShowMoreKeysButtonsTween = nullptr;
        Zelmo::Tween* ShowKeysTween = nullptr;
        Zelmo::Tween* ShowClaimButtonsTween = nullptr;
        Zelmo::Tween* MoreKeysToClaimButtonsTween = nullptr;
        CtaButton* MoreKeysButton = nullptr;
        TextButton* CancelButton = nullptr;
        CtaRewardsButton* ClaimXButton = nullptr;
        RewardsButton* ClaimButton = nullptr;
        std::vector<ChestRoomKeyView*> Keys;
        std::vector<ChestRoomItemView*> Items;
        std::vector<ChestRoomChestView*> Chests;
        std::vector<Zelmo::Tween*> FireworksEffects;
        qv::ui::SpriteLibrary* Sprites = nullptr;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<int> ItemClicked;
    Zelmo::Signal<> ClaimClicked;
    Zelmo::Signal<> CancelClicked;

    int TotalChests() const { return static_cast<int>(_items.size()); }
    /// Where the gems of the multiplied claim, and of the plain claim, fly from.
    qv::Vec3 ClaimAnchor() const;
    qv::Vec3 ClaimXAnchor() const;
    CtaButton* MoreKeysButton() const { return _moreKeysButton.Get(); }
    CtaRewardsButton* ClaimXButton() const { return _claimXButton.Get(); }
    ChestRoomState State() const { return _state; }
    ChestRoomItemView* Item(int index) const;
    ChestRoomChestView* Chest(int index) const;
    int AvailableKeys() const;
    bool IsBestPrizeShown() const;
    float BestPrizeGrayscale() const;

    void Show();
    /// Seconds of unscaled time the panel takes to spring in.
    float ShowDuration() const;
    void SetInteractable(bool interactable);
    void SetState(ChestRoomState state);
    void SetKeysBalance(int keys);
    void ShowPrize(int index, const ChestRoomPrizeData& prize);
    void SetRewards(int64_t plain, int64_t multiplied, const Zelmo::LongFormatter& formatter);
    /// A hat shows in full colour; any other best prize hides the big picture.
    void SetBestPrize(const ChestRoomPrizeData& prize);
    void SetBestPrizeGrayscale(float value);
    void HideBestPrize();
    void AnimateRays(float a, float b);
    void AnimateChests(float speed, float amplitude, double time);
    void PlayFireworksFX();

private:
    void OnClaimClicked() { ClaimClicked.Invoke(); }
    void OnCancelClicked() { CancelClicked.Invoke(); }
    void OnItemClicked(int index) { ItemClicked.Invoke(index); }
    void SetButton(qv::Component* button, bool shown, bool interactable);
    static qv::Routine Firework(qv::Handle<Zelmo::Tween> effect);
    static qv::Routine AfterKeys(ChestRoomPopupView* self, qv::Handle<Zelmo::Tween> tween);

    qv::Handle<qv::ui::CanvasGroup> _canvasGroup;
    qv::Handle<qv::GameObject> _raysTransformA, _raysTransformB, _bestPrize;
    qv::Handle<qv::ui::Image> _bestPrizeImage;
    float _bestPrizeHideDuration = 0.35f;
    float _bestPrizeHideBrightness = 0.85f;
    qv::Handle<Zelmo::Tween> _showTween, _showMoreKeysButtonsTween, _showKeysTween, _showClaimButtonsTween,
        _moreKeysToClaimButtonsTween;
    qv::Handle<CtaButton> _moreKeysButton;
    qv::Handle<TextButton> _cancelButton;
    qv::Handle<CtaRewardsButton> _claimXButton;
    qv::Handle<RewardsButton> _claimButton;
    std::vector<qv::Handle<ChestRoomKeyView>> _keys;
    std::vector<qv::Handle<ChestRoomItemView>> _items;
    std::vector<qv::Handle<ChestRoomChestView>> _chests;
    std::vector<qv::Handle<Zelmo::Tween>> _fireworksEffects;
    qv::ui::SpriteLibrary* _sprites = nullptr;
    ChestRoomState _state = ChestRoomState::Picking;
};

}  // namespace Game
