#pragma once
// The "TournamentResult" popup: the top rows with the player's among them, the player's prize (pictures of
// the monster and the skin won, and the gems), a plain claim and a claim of more gems for a video.
//
//     view.SetReward({monsterSprite, hatSprite}, 1250);   // both pictures shown, the rest hidden
//     view.ClaimClicked.AddListener({this, &TournamentResultPopupController::OnClaimClicked});
//
// Passive: the claim is reported only while the view is interactable. Lifetime: parts by checked handles.
#include "engine/render/Image.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/formatters/NumberFormatter.h"
#include "framework/signals/Signal.h"
#include "game/features/tournament/TournamentItemView.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/foundation/components/TextButton.h"
#include "game/services/localization/SimpleLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class TournamentResultPopupView : public HidableObject {
public:
    struct Parts {
        std::vector<TournamentItemView*> Items;
        SimpleButton* ClaimButton = nullptr;
        CtaRewardsButton* ClaimButtonAds = nullptr;
        /// Put before the buttons' amounts (the gem picture).
        std::string ButtonRewardPrefix;
        qv::ui::Text* ButtonReward = nullptr;
        qv::ui::Text* ButtonRewardAds = nullptr;
        qv::ui::Text* Reward = nullptr;
        std::vector<qv::ui::Image*> RewardIcons;
        /// Lays the icons and the amount out in a row, centred; the amount's width follows its text.
        SimpleLayout* RewardLayout = nullptr;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<> ClaimClicked;

    qv::Vec3 ClaimButtonPosition() const;
    qv::Vec3 ClaimAdsButtonPosition() const;
    /// The video button; null once it is gone.
    CtaRewardsButton* ClaimButtonAds() const { return _claimButtonAds.Get(); }
    int ItemsCount() const { return static_cast<int>(_items.size()); }
    /// Null for an index outside the rows.
    TournamentItemView* GetItem(int index) const;
    void SetButtonReward(int64_t amount, const Zelmo::LongFormatter& formatter);
    void SetButtonRewardAds(int64_t amount, const Zelmo::LongFormatter& formatter);
    /// The video button's caption, in capitals.
    void SetAdsCaption(const std::string& caption);
    /// The pictures fill the icons in order, the icons left over hide; the amount as plain digits.
    void SetReward(const std::vector<std::shared_ptr<qv::Image>>& sprites, int64_t amount);
    int ShownRewardIcons() const;
    std::string RewardText() const;

private:
    void OnClaim();

    std::string _buttonRewardPrefix;
    std::vector<qv::Handle<TournamentItemView>> _items;
    qv::Handle<SimpleButton> _claimButton;
    qv::Handle<CtaRewardsButton> _claimButtonAds;
    qv::Handle<qv::ui::Text> _buttonRewardTMP, _buttonRewardAdsTMP, _rewardTMP;
    std::vector<qv::Handle<qv::ui::Image>> _rewardIcons;
    qv::Handle<SimpleLayout> _rewardLayout;
};

}  // namespace Game
