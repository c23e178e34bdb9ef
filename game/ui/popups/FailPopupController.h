#pragma once
// The "Fail" popup, opened instead of "Revive" while the interface is switched off: a tap anywhere restarts
// the level. The restart itself closes it (the popups are cleared on LevelEvents::Restart).
#include "framework/core/IUpdatable.h"
#include "framework/popups/BasePopupController.h"
#include "game/foundation/settings/FailPopupSettings.h"
#include "game/ui/popups/FailPopupView.h"

namespace Game {

class FailPopupController : public Zelmo::BasePopupController<>, public Zelmo::IUpdatable {
public:
    FailPopupController(FailPopupView& view, FailPopupSettings& settings);

    void Update(float deltaTime) override;

protected:
    void OnPopupShown() override;

private:
    void OnScreenClicked();

    FailPopupView& _view;
    FailPopupSettings& _settings;
};

}  // namespace Game
