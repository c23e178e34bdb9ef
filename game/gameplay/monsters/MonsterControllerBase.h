#pragma once
// The controller of one monster in play, made and recycled by a MonsterControllersPool.
//
//     auto& controller = CreateController<MonsterBadController>(Zelmo::Arguments{data});   // data: shared_ptr<MonsterData>
//     // initialised: the monster has its health bar (IMonsterHealthBars)
//     controller.SetActive(false);      // parked: the monster hides and its clips stop
//
// Lifetime: a child of its pool, parked between levels; disposed, it destroys its monster's objects and clears
// the record's view, so a record kept elsewhere reads as a monster without a view.
#include "engine/scene/Object.h"
#include "framework/core/Controller.h"
#include "game/foundation/datatypes/MonsterData.h"
#include "game/gameplay/monsters/IMonsterHealthBars.h"

#include <memory>

namespace Game {

class MonsterView;

/// The monster's view as the gameplay knows it; throws std::logic_error for a record without one.
MonsterView& ViewOf(const MonsterData& monster);

class MonsterControllerBase : public Zelmo::Controller {
public:
    explicit MonsterControllerBase(std::shared_ptr<MonsterData> monster);

    const std::shared_ptr<MonsterData>& Data() const { return _data; }
    MonsterType Type() const { return _type; }

protected:
    /// Gives the monster its health bar, when the context binds the interface's IMonsterHealthBars.
    void OnInitialized() override;
    void OnDisabled() override;
    void OnDispose() override;

    std::shared_ptr<MonsterData> _data;
    MonsterType _type;
    MonsterView& _view;
    MonsterModel& _model;

private:
    qv::Handle<MonsterView> _viewHandle;
};

}  // namespace Game
