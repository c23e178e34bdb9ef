#pragma once
// The "MonsterUnlock" popup: one monster in its three sizes on turning rays. Taking it (for a video, or at
// once when the data says it is free) makes it owned; declining leaves it unlocked, to be bought later in
// the collection.
//
//     popups.ShowPopup("MonsterUnlock", MonsterUnlockData{MonsterType::Bat, false});   // a win's preview at 100%
//     popups.ShowPopupAdditive("MonsterUnlock", MonsterUnlockData{MonsterType::Bat, true});  // bought
//
// The popup shows once the three pictures are loaded; closed before that, it never shows them, and the next
// showing starts clean. The monsters state is saved when the popup hides, whichever button closed it.
//
// Lifetime: one controller under the popup manager for the whole game.
#include "framework/core/IUpdatable.h"
#include "framework/popups/BasePopupController.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/datatypes/MonsterTeamData.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/services/MonstersService.h"
#include "game/foundation/settings/MonsterUnlockPopupSettings.h"
#include "game/ui/buttons/CtaButtonController.h"
#include "game/ui/popups/MonsterUnlockPopupView.h"

namespace Game {

class MonsterUnlockPopupController : public Zelmo::BasePopupController<MonsterUnlockData>, public Zelmo::IUpdatable {
public:
    MonsterUnlockPopupController(MonsterUnlockPopupView& view, MonsterUnlockPopupSettings& settings,
                                 MonstersService& monstersService, PlayerStateData& playerState,
                                 IAssetsLoader& assetsLoader);

    MonsterType ShownType() const { return _monsterType; }
    void Update(float deltaTime) override;

protected:
    void OnInitialized() override;
    void OnPopupHidden() override;
    void OnPopupShown(MonsterUnlockData data) override;

private:
    static qv::Routine ShowRoutine(MonsterUnlockPopupController* self, MonsterType type);
    void OnTake();
    void OnCancelClicked();

    MonsterUnlockPopupView& _view;
    MonsterUnlockPopupSettings& _settings;
    MonstersService& _monstersService;
    PlayerStateData& _playerState;
    IAssetsLoader& _assetsLoader;
    CtaButtonController* _ctaButtonController = nullptr;
    MonsterType _monsterType = MonsterType::Unknown;
};

}  // namespace Game
