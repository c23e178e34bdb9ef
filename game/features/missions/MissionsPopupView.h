#pragma once
// "Missions": the board of mission slots, the row of points that counts claims towards the best prize, and
// the best prize itself (a character's portrait or an amount of gems) with the button that claims it once
// the row is full. The close button and a tap on the backdrop close it.
//
//     view.SetParts(parts);
//     view.ClaimClicked.AddListener({this, &MissionsPopupController::OnClaimRewards});
//
// Clicks raise their signals only while the view is interactable, so no step of the controller overlaps
// another.
//
// Lifetime: parts followed by checked handles; the routines run on the view's own object.
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/animation/Tween.h"
#include "framework/formatters/NumberFormatter.h"
#include "framework/signals/Signal.h"
#include "game/features/missions/MissionsItemView.h"
#include "game/features/missions/MissionsProgressPoint.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"

#include <memory>
#include <vector>

namespace qv {
class Image;
}

namespace Game {

QV_ENUM(MissionsPrizeMode, Skin, Gems);

class MissionsPopupView : public HidableObject {
public:
    struct Parts {
        Zelmo::Tween* ProgressFilledTween = nullptr;
        Zelmo::Tween* ProgressResetTween = nullptr;
        Zelmo::Tween* ShowBestPrizeTween = nullptr;
        Zelmo::Tween* ShakeClaimButtonTween = nullptr;
        qv::ui::Image* BestPrizeSkinImage = nullptr;
        qv::ui::Text* BestPrizeText = nullptr;
        qv::GameObject* BestPrizeGemsObject = nullptr;
        qv::ui::Text* BestPrizeGemsText = nullptr;
        qv::ui::Image* HandImage = nullptr;
        SimpleButton* ClaimBestPrizeButton = nullptr;
        SimpleButton* CloseButton = nullptr;
        SimpleButton* ScreenButton = nullptr;
        std::vector<MissionsProgressPoint*> ProgressPoints;
        std::vector<MissionsItemView*> Items;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<> CloseClicked;
    Zelmo::Signal<> ClaimBestPrizeClicked;
    Zelmo::Signal<MissionsItemView*> ClaimClicked;

    const std::vector<MissionsItemView*>& Items() const { return _itemPointers; }
    qv::Vec3 ClaimButtonPosition() const;

    void ResetView();
    void SetPrizeMode(MissionsPrizeMode mode);
    void SetBestPrizeGems(int64_t amount, const Zelmo::LongFormatter& formatter);
    void SetBestPrizeSprite(std::shared_ptr<qv::Image> sprite);
    void SetBestPrizeProgress(int checked);
    void ShowClaimButton();
    bool IsClaimButtonShown() const;

    qv::Routine ShowClaimButtonRoutine();
    qv::Routine CheckPointsRoutine(int upTo);
    qv::Routine ProgressResetRoutine();
    qv::Routine ShowBestPrizeRoutine();
    qv::Routine ShakeClaimButtonRoutine();

private:
    void OnCloseClicked();
    void OnClaimBestPrizeClicked();
    void OnItemClaimClicked(MissionsItemView* item);
    void SetClaimButtonShown(bool shown);

    qv::Handle<Zelmo::Tween> _progressFilledTween, _progressResetTween, _showBestPrizeTween, _shakeClaimButtonTween;
    qv::Handle<qv::ui::Image> _bestPrizeSkinImage;
    qv::Handle<qv::ui::Text> _bestPrizeText;
    qv::Handle<qv::GameObject> _bestPrizeGemsObject;
    qv::Handle<qv::ui::Text> _bestPrizeGemsText;
    qv::Handle<qv::ui::Image> _handImage;
    qv::Handle<SimpleButton> _claimBestPrizeButton, _closeButton, _screenButton;
    std::vector<qv::Handle<MissionsProgressPoint>> _progressPoints;
    std::vector<qv::Handle<MissionsItemView>> _items;
    std::vector<MissionsItemView*> _itemPointers;
};

}  // namespace Game
