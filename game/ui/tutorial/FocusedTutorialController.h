#pragma once
// Two one-time tutorials that lift a single button above a dimmed screen and point a bobbing hand at it
// until the player taps it: the squad-upgrade button the first time a level loads with the gems for an
// upgrade, and the evolve button of the squad-upgrade popup the first time that popup opens. Each is
// remembered in the preferences store ("UpgradeTutorial", "EvolveTutorial") as soon as it starts, so one cut
// short by quitting does not come back. A tutorial whose button goes away before it is tapped (the upgrade
// button hides as a level starts, the squad-upgrade popup closes) ends with it: the dimming never stays over
// a screen with nothing to tap.
//
// Lifetime: created with the controller tree; updated every frame by it.
#include "engine/preferences/PreferencesStore.h"
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "framework/popups/IPopupsManager.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/UpgradesService.h"
#include "game/foundation/settings/FocusedTutorialSettings.h"
#include "game/ui/buttons/UpgradeButtonView.h"
#include "game/ui/popups/MonstersUpgradePopupView.h"
#include "game/ui/tutorial/FocusedTutorialView.h"

#include <string_view>

namespace Game {

class FocusedTutorialController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    static constexpr std::string_view UpgradeTutorialKey = "UpgradeTutorial";
    static constexpr std::string_view EvolveTutorialKey = "EvolveTutorial";

    FocusedTutorialController(FocusedTutorialView& view, UpgradeButtonView& upgradeButtonView,
                              MonstersUpgradePopupView& monstersUpgradePopupView, const FocusedTutorialSettings& settings,
                              GameModel& model, UpgradesService& upgradesService, Zelmo::IPopupsManager& popupsManager,
                              qv::PreferencesStore& preferences);

    bool IsTutorialActive() const { return _isTutorialActive; }
    bool IsFirstTime(std::string_view key) const;
    void Update(float deltaTime) override;

private:
    void OnLoaded();
    void OnUpgradeStart();
    void Remember(std::string_view key);
    void OnButtonClicked() { _isTutorialActive = false; }
    /// The focused button can still be tapped where the player expects it.
    bool IsButtonThere(bool upgradeTutorial) const;
    static qv::Routine TutorialRoutine(FocusedTutorialController* self, qv::Handle<SimpleButton> button,
                                       qv::Handle<qv::GameObject> focused, bool waitForPopups);

    FocusedTutorialView& _view;
    qv::Handle<UpgradeButtonView> _upgradeButtonView;
    qv::Handle<SimpleButton> _upgradeButton;
    qv::Handle<SimpleButton> _evolveButton;
    qv::Handle<MonstersUpgradePopupView> _evolvePopup;
    const FocusedTutorialSettings& _settings;
    GameModel& _model;
    UpgradesService& _upgradesService;
    Zelmo::IPopupsManager& _popupsManager;
    qv::PreferencesStore& _preferences;
    bool _isTutorialActive = false;
};

}  // namespace Game
