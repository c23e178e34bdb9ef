#pragma once
// Lifts the hero and the squad onto a gym level's raised middle arenas as they walk in, and lowers them
// again as they walk out once the arena is won. Each body's height follows a ramp measured by its distance
// from the arena's centre: the road's height (0) beyond LiftStartDistance, the arena's height
// (GymLevelSettings::ArenaYPosition) within LiftEndDistance, a straight slope between.
//
//     BindController<CharactersYPositionController>().NonLazy();   // the gameplay root creates it for Gym levels
//     // GameEvents::ArenaReached at a middle arena: every body climbs; BattleEvents::GymArenaWin: they come down
//
// Only the height is written, once a tick; the bodies' own controllers move them forward and keep it.
// The bodies are the hero's first, then each squad monster's, taken anew at each lift: a monster that joins
// later is not lifted by it. The main arena is not raised and gets no lift.
// Events heard: GameEvents ArenaReached, BattleEvents GymArenaWin, LevelEvents Restart (every lift stops).
// Lifetime: created with the first gym level and kept; its lifts stop when a restart comes or it is switched off.
#include "engine/scene/GameObject.h"
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/MonstersServiceSettings.h"
#include "game/gameplay/hero/HeroView.h"

#include <vector>

namespace Game {

class CharactersYPositionController : public Zelmo::Controller {
public:
    CharactersYPositionController(HeroView& heroView, GameModel& model, GymLevelSettings& settings);

    /// The centre of the middle arena last entered.
    qv::Vec3 ArenaPosition() const { return _arenaPosition; }
    /// The height a body at `distance` from the centre has while walking in, and while walking out.
    float HeightWalkingIn(float distance) const;
    float HeightWalkingOut(float distance) const;

protected:
    void OnDisabled() override { StopAllRoutines(); }

private:
    void OnArenaReached();
    void OnArenaWin();
    void OnRestart() { StopAllRoutines(); }
    std::vector<qv::Handle<qv::GameObject>> Bodies() const;
    float DistanceOf(const qv::GameObject& body) const;
    static void SetHeight(qv::GameObject& body, float height);
    static qv::Routine LiftUp(CharactersYPositionController* self, qv::Handle<qv::GameObject> body);
    static qv::Routine LiftDown(CharactersYPositionController* self, qv::Handle<qv::GameObject> body);

    HeroView& _heroView;
    GameModel& _model;
    GymLevelSettings& _settings;
    qv::Vec3 _arenaPosition{0};
};

}  // namespace Game
