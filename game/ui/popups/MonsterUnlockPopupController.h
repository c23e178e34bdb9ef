#pragma once
// The "MonsterUnlock" popup: one monster in its three sizes on turning rays. Taking it (for a video, or at
// once when the data says it is free) makes it owned; declining leaves it unlocked, to be bought later in
// the collection.
//
//     popups.ShowPopup("MonsterUnlock", MonsterUnlockData{MonsterType::Bat, false});   // a win's preview at 100%
//     popups.ShowPopupAdditive("MonsterUnlock", MonsterUnlockData{MonsterType::Bat, true});  // bought
//
// The popup shows once the monster's assets are loaded, with its three sizes made in 3D, idle and turned to
// the player; closed before that, it never shows them, and the next showing starts clean. The models exist
// only while the popup is open. The monsters state is saved when the popup hides, whichever button closed it.
//
// Lifetime: one controller under the popup manager for the whole game.
#include "framework/core/IUpdatable.h"
#include "framework/popups/BasePopupController.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/datatypes/MonsterTeamData.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/services/MonstersService.h"
#include "game/foundation/settings/MonsterUnlockPopupSettings.h"
#include "game/foundation/settings/MonstersSettings.h"
#include "game/gameplay/monsters/MonsterEvolutionView.h"
#include "game/ui/buttons/CtaButtonController.h"
#include "game/ui/popups/IMonsterPreviewModels.h"
#include "game/ui/popups/MonsterUnlockPopupView.h"

#include <optional>

namespace Game {

class MonsterUnlockPopupController : public Zelmo::BasePopupController<MonsterUnlockData>, public Zelmo::IUpdatable {
public:
    MonsterUnlockPopupController(MonsterUnlockPopupView& view, MonsterUnlockPopupSettings& settings,
                                 MonstersSettings& monstersSettings, MonstersService& monstersService,
                                 PlayerStateData& playerState, IAssetsLoader& assetsLoader,
                                 IMonsterPreviewModels& previewModels);

    MonsterType ShownType() const { return _monsterType; }
    /// The three models while shown: small on the left, large in the middle, medium on the right.
    MonsterEvolutionView* LeftMonster() const { return _leftMonster.Get(); }
    MonsterEvolutionView* CenterMonster() const { return _centerMonster.Get(); }
    MonsterEvolutionView* RightMonster() const { return _rightMonster.Get(); }
    void Update(float deltaTime) override;

protected:
    void OnInitialized() override;
    void OnPopupHidden() override;
    void OnPopupShown(MonsterUnlockData data) override;

private:
    static qv::Routine ShowRoutine(MonsterUnlockPopupController* self, MonsterType type);
    void OnTake();
    void OnCancelClicked();
    bool CreateModels(MonsterType type);
    void DestroyModels();
    void PlaceModels();

    MonsterUnlockPopupView& _view;
    MonsterUnlockPopupSettings& _settings;
    MonstersSettings& _monstersSettings;
    MonstersService& _monstersService;
    PlayerStateData& _playerState;
    IAssetsLoader& _assetsLoader;
    IMonsterPreviewModels& _previewModels;
    CtaButtonController* _ctaButtonController = nullptr;
    MonsterType _monsterType = MonsterType::Unknown;
    /// The shown monster's 3D placement; none while no models stand.
    std::optional<MonsterPreviewData> _previewData;
    qv::Handle<MonsterEvolutionView> _leftMonster;
    qv::Handle<MonsterEvolutionView> _centerMonster;
    qv::Handle<MonsterEvolutionView> _rightMonster;
};

}  // namespace Game
