#pragma once
// The "DailyGifts" popup: a row of days (claimed, today's, locked), the large gift of the last day as one
// or two prize pictures or a gem amount, and the one button that claims today's gift.
//
//     view.SetPrizesMode(DailyGiftsPrizesMode::TwoPrizes);   // both pictures and the plus between them
//     view.ClaimClicked.AddListener({this, &DailyGiftsPopupController::OnClaimClicked});
//
// Lifetime: its parts are followed by checked handles; the signal is the view's own.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/formatters/NumberFormatter.h"
#include "framework/signals/Signal.h"
#include "game/features/dailygifts/DailyGiftsItemView.h"
#include "game/features/dailygifts/DailyGiftsPrizesMode.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/services/localization/SimpleLayout.h"

#include <memory>
#include <vector>

namespace Game {

class DailyGiftsPopupView : public HidableObject {
public:
    struct Parts {
        qv::ui::Image* FirstPrizeImage = nullptr;
        qv::ui::Image* SecondPrizeImage = nullptr;
        qv::ui::Image* PlusImage = nullptr;
        SimpleLayout* PrizesLayout = nullptr;
        qv::GameObject* GemsPrizeObject = nullptr;
        qv::ui::Text* GemsRewardsText = nullptr;
        SimpleButton* ButtonClaim = nullptr;
        std::vector<DailyGiftsItemView*> Items;
    };
    void SetParts(const Parts& parts);

    /// The days in order; null entries for parts destroyed meanwhile.
    std::vector<DailyGiftsItemView*> Items() const;
    qv::Vec3 ClaimButtonPosition() const;
    void SetFirstPrizeSprite(std::shared_ptr<const qv::Image> sprite);
    void SetSecondPrizeSprite(std::shared_ptr<const qv::Image> sprite);
    void SetPrizesMode(DailyGiftsPrizesMode mode);
    void SetGemsPrizeRewards(int64_t amount, const Zelmo::LongFormatter& formatter);
    /// Every day back to upright.
    void ResetItems();

    /// Raised by the claim button only while the view is interactable.
    Zelmo::Signal<> ClaimClicked;

private:
    void OnClaim();

    qv::Handle<qv::ui::Image> _firstPrizeImage, _secondPrizeImage, _plusImage;
    qv::Handle<SimpleLayout> _prizesLayout;
    qv::Handle<qv::GameObject> _gemsPrizeObject;
    qv::Handle<qv::ui::Text> _gemsRewardsText;
    qv::Handle<SimpleButton> _buttonClaim;
    std::vector<qv::Handle<DailyGiftsItemView>> _items;
};

}  // namespace Game
