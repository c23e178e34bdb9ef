#pragma once
// The "Revive" popup: after a fail, a video revives the hero (or the squad, after a lost battle) where it
// fell; declining restarts the level. The offer lapses when the view's animation has played out; the popup
// then waits for the decline.
//
//     popups.ShowPopup("Revive");      // the game loop, after its fail delay
//     // video paid out -> LevelEvents::Revive; "no thanks" -> LevelEvents::Restart
//
// Lifetime: one controller under the popup manager for the whole game.
#include "framework/popups/BasePopupController.h"
#include "game/foundation/models/GameModel.h"
#include "game/ui/buttons/CtaButtonController.h"
#include "game/ui/popups/RevivePopupView.h"

#include <string_view>

namespace Game {

class RevivePopupController : public Zelmo::BasePopupController<> {
public:
    static constexpr std::string_view ReviveText = "REVIVE";
    static constexpr std::string_view KillBossText = "KILL BOSS!";
    static constexpr std::string_view BeatThemText = "BEAT THEM!";

    RevivePopupController(RevivePopupView& view, GameModel& model);

    CtaButtonController* ButtonController() const { return _ctaButtonController; }

protected:
    void OnInitialized() override;
    void OnPopupShown() override;

private:
    void OnVideoSuccess();
    void OnCancelClicked();

    RevivePopupView& _view;
    GameModel& _model;
    CtaButtonController* _ctaButtonController = nullptr;
};

}  // namespace Game
