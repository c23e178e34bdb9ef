#pragma once
// The arena battle of regular and gym levels: once the hero and every runner stand in the arena (and the
// squad upgrade was offered before the last arena), the squad and the enemy team shoot at each other in
// volleys until one side is dead.
//
//     // bound in the gameplay tree; enabled for Regular and Gym levels only
//     DispatchEvent(GameEvents::ArenaReached);   // waits, then BattleEvents::Started ... Win or Failed
//
// Who shoots whom: each attacker takes the opponent at its own index when it is alive, else the alive
// opponent with the lowest health (the squad; aggressive enemies too) or the highest (enemies). A shot is
// decided when fired: the target is marked dead at once when it will not survive, so later shots of the
// volley pick another. Its health falls when the projectile lands. Shots still in flight at one target all
// count: each takes its damage from what the shots before it will leave, and a landing never raises health.
// Lifetime: lives as long as the scene; a restart or a clear stops every shot in flight. A gym arena's pre-win
// lands them first, so a monster they kill dies with its arena instead of standing there for the rest of the level.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/BattleSettings.h"
#include "game/foundation/settings/MonstersServiceSettings.h"

#include <map>
#include <memory>
#include <vector>

namespace Game {

class MonsterView;

class BattleController : public Zelmo::Controller {
public:
    /// Health below this is dead.
    static constexpr float MinHealth = 0.001f;
    enum class OpponentType { Highest, Lowest };
    using MonsterList = std::vector<std::shared_ptr<MonsterData>>;

    BattleController(GameModel& model, BattleSettings& settings, GymLevelSettings& gymSettings,
                     Zelmo::IPopupsManager& popups);

    void Reset();
    void OnArenaReached();
    void StartBattle();
    void OnRevive();

    /// The opponent `attacker` number `index` aims at, or null when none is alive.
    static std::shared_ptr<MonsterData> FindOpponent(size_t index, const MonsterList& opponents, OpponentType type);

private:
    struct Pending {
        std::shared_ptr<MonsterData> Target;
        float Health = 0;
        int InFlight = 0;
        uint64_t Order = 0;  // of the first shot in flight: landing them all at once keeps firing order
    };

    static qv::Routine WaitForBattle(BattleController* self);
    static qv::Routine Battle(BattleController* self);
    static qv::Routine SquadTurn(BattleController* self);
    static qv::Routine EnemiesTurn(BattleController* self);
    static qv::Routine Attack(BattleController* self, std::shared_ptr<MonsterData> attacker, std::shared_ptr<MonsterData> opponent);
    static qv::Routine AttackAnimation(BattleController* self, std::shared_ptr<MonsterData> attacker);
    static qv::Routine Projectile(BattleController* self, qv::Handle<MonsterView> attacker, qv::Vec3 end);
    static qv::Routine ShootHero(BattleController* self, std::shared_ptr<MonsterData> enemy);
    static qv::Routine HeroLosing(BattleController* self);
    static qv::Routine Win(BattleController* self);
    static qv::Routine Turn(qv::Handle<qv::GameObject> object, qv::Quat target, float duration);
    void Volley(const MonsterList& attackers, const MonsterList& opponents, OpponentType type);
    void TurnTowards(MonsterView& view, qv::Vec3 point);
    static bool AllDead(const MonsterList& monsters);
    void StopEverything();
    /// Lands every shot still in flight at once: health lowered, `Dying` for the killed.
    void LandShotsInFlight();

    GameModel& _model;
    BattleSettings& _settings;
    GymLevelSettings& _gymSettings;
    Zelmo::IPopupsManager& _popups;
    /// Health each target will have once the shots in flight at it have landed.
    std::map<const MonsterModel*, Pending> _pending;
    /// Rises whenever everything in flight is stopped; a battle that sees it change ends.
    uint64_t _serial = 0;
    uint64_t _shotsFired = 0;
};

}  // namespace Game
