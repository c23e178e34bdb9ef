#pragma once
// The squad-upgrade button before the start tap: the multiplier the next power level reaches and its price;
// when the gems fall short and videos are allowed, the same upgrade for a video; a badge counting the
// upgrades within reach and a hand that bobs beside it once enough of them are. Never on the first level.
//
// The video offer's impression ("FreeUpgrade") is reported once a showing, at the first refresh that finds
// it, and once more after each upgrade a video paid for.
//
// Lifetime: created with the controller tree; updated every frame by it; the view is found in the scene.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/foundation/services/UpgradesService.h"
#include "game/foundation/settings/UpgradesSettings.h"
#include "game/services/ads/IRewardedVideoService.h"
#include "game/ui/buttons/UpgradeButtonView.h"

namespace Game {

class UpgradeButtonController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    UpgradeButtonController(UpgradeButtonView& view, GameModel& model, UpgradesService& upgradesService,
                            MultiplierService& multiplierService, const UpgradesSettings& settings,
                            IRewardedVideoService& rewardedVideoService);

    void Update(float deltaTime) override;

    /// The upgrades the balance pays for in a row from the current level, counted no further than the badge
    /// and the hand can use.
    int AffordableCount() const;
    bool IsVideoOfferAllowed() const;

protected:
    void OnDisabled() override;

private:
    void Show();
    void Hide();
    void RefreshText();
    void RefreshState();
    void RefreshCounter();
    void OnClicked();
    void OnVideo(bool earned);
    void Upgrade();

    UpgradeButtonView& _view;
    GameModel& _model;
    UpgradesService& _upgradesService;
    MultiplierService& _multiplierService;
    const UpgradesSettings& _settings;
    IRewardedVideoService& _rewardedVideoService;
    UpgradeType _type = UpgradeType::Power;
    bool _isEventSent = false;
};

}  // namespace Game
