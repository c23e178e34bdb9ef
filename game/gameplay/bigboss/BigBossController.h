#pragma once
// The big boss of a boss level. On load it places its holder at the last arena, facing back down the track,
// and makes the boss's model (the level's boss, a large evolution). When the hero reaches the arena it
// announces the boss, offers the squad upgrade popup while the companion can still grow, and then plays the
// scripted exchange: boss and companion shoot at each other BattleCycles times, each hit taking BattleDamage
// of health, before the tap duel takes over (BigBossEvents::BattleMiddle).
//
//     BattleStarted, (Projectile, Impact) x 2 x BattleCycles, BattleMiddle     // the exchange's events
//
// On the duel's outcome the boss dies (BattleWin) or celebrates (BattleFailed). It writes
// GameModel::BossPosition every frame: the duel's beam aims at the boss's shot point.
// Lifetime: a controller of the boss level's set; switched off with it, it destroys the boss's model and
// hides the holder. A restart stops the exchange at once and returns the boss to idle.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "framework/popups/IPopupsManager.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/models/MonsterModel.h"
#include "game/gameplay/bigboss/BigBossSettings.h"
#include "game/gameplay/bigboss/BigBossView.h"
#include "game/gameplay/collectables/ParticleEffect.h"
#include "game/gameplay/level/ILevelMonstersCatalogue.h"
#include "game/gameplay/monsters/IMonsterHealthBars.h"
#include "game/gameplay/monsters/MonstersFactory.h"

#include <memory>

namespace Game {

class MonsterEvolutionView;

class BigBossController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    BigBossController(BigBossView& view, GameModel& model, BigBossSettings& settings, MonstersFactory& factory,
                      ILevelMonstersCatalogue& monsters, IAssetsLoader& assetsLoader, Zelmo::IPopupsManager& popupsManager,
                      IMonsterHealthBars& healthBars);

    void Update(float deltaTime) override;

    const MonsterModel& BossModel() const { return *_bossModel; }
    /// Null until a boss level made the boss.
    MonsterEvolutionView* BossView() const { return _bossView.Get(); }

protected:
    void OnInitialized() override;
    void OnDisabled() override;

private:
    void OnLevelLoaded();
    void Reset();
    void OnArenaReached();
    void OnBattleWin();
    void OnBattleFailed();
    void DestroyBossView();
    static qv::Routine CreateBoss(BigBossController* self, MonsterType type);
    static qv::Routine WaitForBattle(BigBossController* self);
    static qv::Routine Battle(BigBossController* self);
    /// Flies the effect from the shooter's shot point to `target`, both read once, then bursts the impact there.
    static qv::Routine Projectile(BigBossController* self, qv::Handle<MonsterEvolutionView> shooter, qv::Vec3 target,
                                  ParticleEffect* projectile, ParticleEffect* impact);

    BigBossView& _view;
    GameModel& _model;
    BigBossSettings& _settings;
    MonstersFactory& _factory;
    ILevelMonstersCatalogue& _monsters;
    IAssetsLoader& _assetsLoader;
    Zelmo::IPopupsManager& _popupsManager;
    IMonsterHealthBars& _healthBars;
    std::shared_ptr<MonsterModel> _bossModel = std::make_shared<MonsterModel>();
    qv::Handle<MonsterEvolutionView> _bossView;
    ParticleEffect _blueProjectile, _blueImpact, _redProjectile, _redImpact;
};

}  // namespace Game
