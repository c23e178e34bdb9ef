#pragma once
// The squad's power orbs: after a won battle (or the chest reached) every living squad monster gathers an orb
// that swells with the power bar; when the bar is charged they fly at the boss (or the chest), burst there one
// after another, and the final kick follows.
//
//     BindController<OrbsController>();   // created at start, active for every level type
//
// Events heard: LevelEvents Loaded and Restart (everything stops), BattleEvents Win and BonusEvents ChestReached
// (charging), GameEvents PowerCharged (the shot). Dispatched: GameEvents PowerShot once an orb, PowerExplosion
// at the burst of squad place 0, FinalKick OrbsSettings::ShotDuration after the shot, with or without orbs.
//
// A squad monster's orb is the OrbView under its view's object (BuildOrbView); a monster without one shoots none.
// Lifetime: every routine is this controller's and runs in scaled time.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/OrbsSettings.h"
#include "game/gameplay/finale/OrbView.h"

namespace Game {

class OrbsController : public Zelmo::Controller {
public:
    OrbsController(GameModel& model, const OrbsSettings& settings);

    /// The orb of a squad monster, or null when its view carries none.
    static OrbView* FindOrb(const MonsterData& monster);
    /// Where the spheres fly: the chest on bonus levels, else the boss.
    qv::Vec3 GetTargetPosition() const;

private:
    void Reset();
    void StartCharging();
    void OnPowerCharged();
    /// The boss flies (or the chest opens): the end of the shot, whether or not any orb flew.
    void DispatchFinalKick();
    static bool IsAlive(const MonsterData& monster);
    static qv::Routine Charge(OrbsController* self, qv::Handle<OrbView> orb);
    static qv::Routine Shot(OrbsController* self, qv::Handle<OrbView> orb, int place);
    static qv::Routine Shrink(qv::Handle<OrbView> orb, qv::ParticleEmitter* effect, float from, float duration);

    GameModel& _model;
    const OrbsSettings& _settings;
};

}  // namespace Game
