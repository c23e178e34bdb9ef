#pragma once
// The next monster to be won, on the win popup: every shown win of a regular or boss level advances its
// unlock progress by its step and counts the panel's percentage up; at 100% the monster's unlock popup
// waits behind the win popup and opens when it closes.
//
//     // the win sequence: BossBeaten (choose, load the picture) ... WinPopupShown (advance, show)
//     // ... WinPopupHidden (at 100%: drop the picture; the next boss kick picks the next monster)
//
// The monster is chosen, and its picture loaded, at the final kick: a boss level (won by a duel, no kick)
// advances the monster chosen before, as long as its picture is held. A picture still loading when the win
// popup shows hides the panel and that win advances nothing. Bonus and gym levels never show the panel.
//
// Lifetime: a singleton controller of the root context; the picture stays loaded across levels until its
// monster reaches 100%.
#include "engine/routines/Routine.h"
#include "framework/core/Controller.h"
#include "framework/datatypes/FloatRange.h"
#include "framework/popups/IPopupsManager.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/MonstersService.h"
#include "game/foundation/settings/MonsterPreviewSettings.h"
#include "game/ui/popups/MonsterPreviewView.h"

namespace Game {

class MonsterPreviewController : public Zelmo::Controller {
public:
    MonsterPreviewController(MonsterPreviewView& view, GameModel& model, MonsterPreviewSettings& settings,
                             MonstersService& monstersService, Zelmo::IPopupsManager& popupsManager);

    /// The monster being previewed; Unknown before the first final kick or when none is left to unlock.
    MonsterType PreviewedType() const { return _type; }

private:
    bool IsAvailable() const;
    void OnBossBeaten();
    void OnWinPopupShown();
    void OnWinPopupHidden();
    static qv::Routine LoadSprite(SpriteReference* sprite);
    static qv::Routine ProgressRoutine(MonsterPreviewController* self, Zelmo::FloatRange range);

    MonsterPreviewView& _view;
    GameModel& _model;
    MonsterPreviewSettings& _settings;
    MonstersService& _monstersService;
    Zelmo::IPopupsManager& _popupsManager;
    /// The monster whose picture the panel holds.
    MonsterType _monsterType = MonsterType::Unknown;
    MonsterType _type = MonsterType::Unknown;
    SpriteReference* _loadableSprite = nullptr;
};

}  // namespace Game
