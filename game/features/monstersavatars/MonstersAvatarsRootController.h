#pragma once
// The heads-up row of squad avatars on gym levels: a portrait appears when a monster of a new type joins the
// squad, in the next free view, and the row hides after the final battle is won.
//
//     BindController<MonstersAvatarsRootController>().NonLazy();   // the gameplay root creates it for Gym levels
//     // MonsterEvents::AddToSquad (a new type): its portrait loads, then an avatar shows in the next view
//
// A view is taken as soon as a join asks for it, before its portrait has loaded, so two joins in a row never
// share a view and no join goes past the last one; joins beyond the last view show nothing. A restart, the
// next level's load and a switch-off drop the avatars and the portraits still loading, so none of them shows
// up later; a switch-off also releases the portraits.
// Events heard while on: MonsterEvents AddToSquad, LevelEvents Restart and Loaded, BattleEvents Win.
// Lifetime: created with the first gym level and kept; on while the level type is Gym.
#include "framework/core/Controller.h"
#include "framework/core/ViewCollections.h"
#include "game/features/monstersavatars/MonsterAvatarController.h"
#include "game/features/monstersavatars/MonsterAvatarView.h"
#include "game/features/monstersavatars/MonstersAvatarsLayoutView.h"
#include "game/features/monstersavatars/MonstersAvatarsService.h"
#include "game/foundation/datatypes/MonsterData.h"

#include <map>
#include <memory>
#include <vector>

namespace Game {

class MonstersAvatarsRootController : public Zelmo::Controller {
public:
    MonstersAvatarsRootController(MonstersAvatarsLayoutView& layoutView, const Zelmo::ViewList<MonsterAvatarView>& views,
                                  MonstersAvatarsService& service);

    /// The avatars shown, by type.
    const std::map<MonsterType, MonsterAvatarController*>& Avatars() const { return _controllersByType; }
    /// Types whose portrait is still loading, with the view each will take.
    const std::map<MonsterType, size_t>& Preparing() const { return _preparing; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnAddToSquad(std::shared_ptr<MonsterData> monster);
    void OnRestart();
    void OnWin();
    void HideViews();
    void ClearAvatars();
    static qv::Routine Prepare(MonstersAvatarsRootController* self, MonsterType type, std::shared_ptr<MonsterModel> model,
                               size_t index);

    MonstersAvatarsLayoutView& _layoutView;
    const Zelmo::ViewList<MonsterAvatarView>& _views;
    MonstersAvatarsService& _service;
    std::map<MonsterType, MonsterAvatarController*> _controllersByType;
    std::map<MonsterType, size_t> _preparing;
};

}  // namespace Game
