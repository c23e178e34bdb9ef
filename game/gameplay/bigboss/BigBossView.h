#pragma once
// The holder of a boss level's big boss: the boss's model (a large evolution, made per level by
// BigBossController) and the four shot effects of the exchange live under it. It is what the boss's health
// bar follows.
//
//     view.SetMonsterView(&factory.CreateBossView(type, view.Owner()));
//     view.HeadPosition();            // the model's head point, or the holder without a model
//
// Lifetime: one object of the main scene, inactive until a boss level places it; the controller drives it.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/foundation/datatypes/IMonsterView.h"
#include "game/gameplay/monsters/MonsterEvolutionView.h"

namespace Game {


class BigBossView : public qv::Component, public IMonsterView {
public:
    MonsterEvolutionView* MonsterView() const { return _monster.Get(); }
    void SetMonsterView(MonsterEvolutionView* view);
    qv::GameObject& Transform() const { return Owner(); }
    bool IsBoss() const { return true; }
    /// The model's head point; the holder itself without a model.
    qv::GameObject& GetHeadPoint() const;

    void SetSize(MonsterSize) override {}
    qv::Vec3 HeadPosition() const override;
    qv::Vec3 ShotPosition() const override;
    qv::Vec3 RootPosition() const override;
    bool HasBossHealthBar() const override { return true; }

private:
    qv::Handle<MonsterEvolutionView> _monster;
};

}  // namespace Game
