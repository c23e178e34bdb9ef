/*
 * Answers where the boss's head, shot point and root are, taking the first two from the model
 * behind a handle and the root from the holder itself.
 */
#include "game/gameplay/bigboss/BigBossView.h"

#include "engine/scene/GameObject.h"
#include "game/gameplay/monsters/MonsterEvolutionView.h"

namespace Game {

void BigBossView::SetMonsterView(MonsterEvolutionView* view) { _monster = view; }

qv::GameObject& BigBossView::GetHeadPoint() const {
    MonsterEvolutionView* monster = _monster.Get();
    return monster ? monster->HeadPoint() : Owner();
}

qv::Vec3 BigBossView::HeadPosition() const { return GetHeadPoint().Position(); }

qv::Vec3 BigBossView::ShotPosition() const {
    // Falls back to the holder's position while the handle yields no model, so callers need no
    // check of their own.
    MonsterEvolutionView* monster = _monster.Get();
    return monster ? monster->ShotPoint().Position() : Owner().Position();
}

qv::Vec3 BigBossView::RootPosition() const { return Owner().Position(); }

}  // namespace Game
