#pragma once
// What a monster's controller needs of the interface: a health bar that follows its monster. The bars are
// interface widgets, above the gameplay folders, so the game's interface implements this and the root
// context binds it.
//
//     class HudHealthBars : public Game::IMonsterHealthBars {   // in the interface's folder
//         void Attach(Zelmo::Controller& owner, IMonsterView& view, MonsterModel& model) override {
//             owner.CreateController<HealthBarController>(Zelmo::Arguments{view, model});
//         }
//     };
#include "game/foundation/datatypes/IMonsterView.h"
#include "game/foundation/models/MonsterModel.h"

namespace Zelmo {
class Controller;
}

namespace Game {

class IMonsterHealthBars {
public:
    virtual ~IMonsterHealthBars() = default;
    /// Gives `owner` (the monster's controller, initialised) a child controller with the monster's bar.
    virtual void Attach(Zelmo::Controller& owner, IMonsterView& view, MonsterModel& model) = 0;
};

}  // namespace Game
