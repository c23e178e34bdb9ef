#pragma once
// The controllers of the small heads-up buttons (HeadsUpButtonViews.h). The no-advertisements, monsters and
// settings buttons show at a level's load or restart and when a characters popup closes (each when it is
// available), and hide at the start tap and while a characters popup is open.
//
// - No advertisements: from its level on, while the store runs and nothing was bought yet, only before the
//   run; a tap opens the limited offer when it is on, otherwise buys; any purchase of it hides it for good.
// - Monsters: from its level on; its badge counts the unlocked monsters; a tap opens "Monsters".
// - Settings: a tap opens "Settings" in release builds and the debug panel in development builds.
// - Restart (development builds): shown during the run (invisible but tappable with the interface off).
//
// Lifetime: created with the controller tree; each view is found in the scene.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "framework/popups/IPopupsManager.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/MonstersService.h"
#include "game/foundation/settings/MonstersButtonSettings.h"
#include "game/foundation/settings/NoAdsButtonSettings.h"
#include "game/services/iap/IIAPService.h"
#include "game/ui/buttons/HeadsUpButtonViews.h"
#include "game/ui/buttons/ILimitedOfferService.h"

namespace Game {

class NoAdsButtonController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    NoAdsButtonController(NoAdsButtonView& view, GameModel& model, const NoAdsButtonSettings& settings,
                          ILimitedOfferService& limitedOfferService, IIAPService& iapService, Zelmo::IPopupsManager& popupsManager);

    bool IsAvailable() const;
    void Update(float deltaTime) override;

private:
    void Show();
    void Hide();
    void OnClicked();
    void OnPurchaseSuccess(IAPType type);

    NoAdsButtonView& _view;
    GameModel& _model;
    const NoAdsButtonSettings& _settings;
    ILimitedOfferService& _limitedOfferService;
    IIAPService& _iapService;
    Zelmo::IPopupsManager& _popupsManager;
};

class MonstersButtonController : public Zelmo::Controller {
public:
    MonstersButtonController(MonstersButtonView& view, GameModel& model, const MonstersButtonSettings& settings,
                             MonstersService& monstersService, Zelmo::IPopupsManager& popupsManager);

    bool IsAvailable() const;

private:
    void Show();
    void Hide();
    void RefreshCounter();
    void OnClicked();

    MonstersButtonView& _view;
    GameModel& _model;
    const MonstersButtonSettings& _settings;
    MonstersService& _monstersService;
    Zelmo::IPopupsManager& _popupsManager;
};

class SettingsButtonController : public Zelmo::Controller {
public:
    SettingsButtonController(SettingsButtonView& view, Zelmo::IPopupsManager& popupsManager);

private:
    void Show();
    void Hide();
    void OnClicked();

    SettingsButtonView& _view;
    Zelmo::IPopupsManager& _popupsManager;
};

class RestartButtonController : public Zelmo::Controller {
public:
    RestartButtonController(RestartButtonView& view, GameModel& model);

private:
    void HideAtOnce();
    void OnStarted();
    void OnCompleted();
    void OnClicked();

    RestartButtonView& _view;
    GameModel& _model;
};

}  // namespace Game
