/*
 * Takes the boss from loading to the duel's outcome through coroutines that hand over to one
 * another. OnLevelLoaded starts CreateBoss; reaching the arena starts WaitForBattle, which starts
 * Battle, and Battle awaits Projectile twice a cycle. The boss's health model lasts as long as the
 * controller, while its view is made anew for each load, so code tests the view's handle before
 * using it. Reset, a load and switching off stop whatever routine is running.
 */
#include "game/gameplay/bigboss/BigBossController.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/gameplay/monsters/MonsterControllerBase.h"
#include "game/gameplay/monsters/MonsterEvolutionView.h"
#include "game/gameplay/monsters/MonsterView.h"

namespace Game {

namespace {

/// Particles an impact throws out at once.
constexpr int kImpactBurst = 36;

ParticleEffect CopyEffect(const Zelmo::Template<qv::ParticleEmitter>& effect, qv::GameObject& parent, int burst) {
    // A template that is not set gives a default effect; PlaceEffect and Projectile test Root()
    // before they move one.
    if (!effect) return {};
    qv::ParticleEmitter& emitter = effect.Build(parent.GetScene(), &parent);
    return ParticleEffect{&emitter.Owner(), burst};
}

void PlaceEffect(ParticleEffect& effect, qv::Vec3 position, float scale) {
    if (qv::GameObject* root = effect.Root()) {
        root->SetPosition(position);
        // This is a local scale under the boss's holder: with a BossScale of 3, an effect scale of
        // 0.5 shows at 1.5.
        root->SetLocalScale(qv::Vec3(scale));
    }
}

}  // namespace

BigBossController::BigBossController(BigBossView& view, GameModel& model, BigBossSettings& settings, MonstersFactory& factory,
                                     ILevelMonstersCatalogue& monsters, IAssetsLoader& assetsLoader,
                                     Zelmo::IPopupsManager& popupsManager, IMonsterHealthBars& healthBars)
    : _view(view), _model(model), _settings(settings), _factory(factory), _monsters(monsters), _assetsLoader(assetsLoader),
      _popupsManager(popupsManager), _healthBars(healthBars) {
    AddListener(LevelEvents::Restart, {this, &BigBossController::Reset});
    AddListener(LevelEvents::Loaded, {this, &BigBossController::OnLevelLoaded});
    AddListener(GameEvents::ArenaReached, {this, &BigBossController::OnArenaReached});
    AddListener(BigBossEvents::BattleWin, {this, &BigBossController::OnBattleWin});
    AddListener(BigBossEvents::BattleFailed, {this, &BigBossController::OnBattleFailed});
}

void BigBossController::OnInitialized() {
    // The bars get the one model that all bosses of this controller share: CreateBoss changes its
    // fields and does not replace it.
    _healthBars.Attach(*this, _view, *_bossModel);
    qv::GameObject& holder = _view.Owner();
    _blueProjectile = CopyEffect(_settings.BlueProjectilePrefab, holder, 0);
    _blueImpact = CopyEffect(_settings.BlueImpactPrefab, holder, kImpactBurst);
    _redProjectile = CopyEffect(_settings.RedProjectilePrefab, holder, 0);
    _redImpact = CopyEffect(_settings.RedImpactPrefab, holder, kImpactBurst);
}

void BigBossController::OnDisabled() {
    StopAllRoutines();
    for (ParticleEffect* effect : {&_blueProjectile, &_blueImpact, &_redProjectile, &_redImpact}) effect->Stop();
    DestroyBossView();
    _view.Owner().SetActive(false);
}

void BigBossController::DestroyBossView() {
    // The handle and the holder's view are both cleared after this, so neither goes on referring
    // to the destroyed model.
    if (MonsterEvolutionView* boss = _bossView.Get()) boss->Owner().Destroy();
    _bossView = nullptr;
    _view.SetMonsterView(nullptr);
}

void BigBossController::OnLevelLoaded() {
    // A CreateBoss still waiting for its assets from an earlier load would otherwise go on to make
    // a second boss.
    StopAllRoutines();
    DestroyBossView();
    const ArenaTransformData& arena = _model.LastArenaTransformData();
    qv::GameObject& holder = _view.Owner();
    // The offset is given in the arena's own axes: (0, 0, 5) in an arena turned 90 degrees about y
    // puts the holder 5 units along x.
    holder.SetPosition(arena.Position + arena.Rotation * _settings.ArenaOffset.Value());
    // Only the yaw is taken over, so the boss stands upright on a tilted arena; an arena yaw of 90
    // becomes 270, facing the hero.
    holder.SetRotation(qv::EulerToQuat({0, qv::QuatToEuler(arena.Rotation).y + 180.0f, 0}));
    holder.SetLocalScale(qv::Vec3(_settings.BossScale));
    StartRoutine(CreateBoss(this, _model.BossMonster));
}

qv::Routine BigBossController::CreateBoss(BigBossController* self, MonsterType type) {
    // The level loader picked the boss and loaded it already; the wait is then one call that finds it loaded.
    co_await self->_assetsLoader.Load(self->_monsters.GetLoadableAssets(type));
    MonsterEvolutionView& boss = self->_factory.CreateBossView(type, self->_view.Owner());
    boss.Owner().SetActive(true);
    self->_bossView = &boss;
    self->_bossModel->Type = type;
    self->_bossModel->State = MonsterState::Battle;
    self->_view.SetMonsterView(&boss);
    // The layout builds the holder inactive and OnDisabled hides it, so it is switched on here,
    // once there is a boss to show.
    self->_view.Owner().SetActive(true);
    // Reset stops all routines, this one included, so it has to stay the last step.
    self->Reset();
}

void BigBossController::Reset() {
    StopAllRoutines();
    for (ParticleEffect* effect : {&_blueProjectile, &_blueImpact, &_redProjectile, &_redImpact}) effect->Stop();
    if (MonsterEvolutionView* boss = _bossView.Get()) {
        // The outcome handlers change the animation speed, so a restart after a duel has to put it
        // back to 1. Health is not touched here; Battle fills it.
        boss->SetAnimationSpeed(1);
        boss->PlayAnimation(AnimationTrigger::Idle);
    }
}

void BigBossController::OnArenaReached() { StartRoutine(WaitForBattle(this)); }

qv::Routine BigBossController::WaitForBattle(BigBossController* self) {
    self->DispatchEvent(BigBossEvents::BossReached);
    GameModel* model = &self->_model;
    // The reaching phase has to end before the popup is offered, so the two do not overlap.
    co_await qv::While([model] { return model->IsArenaReaching(); });
    if (self->_model.IsSquadCanBeUpgraded()) {
        self->_popupsManager.ShowPopup(std::string(PopupType::MonstersUpgrade));
        Zelmo::IPopupsManager* popups = &self->_popupsManager;
        // The wait is for an empty popup list, not for this one popup, so another one still open
        // also holds the battle back.
        co_await qv::Until([popups] { return popups->IsEmpty(); });
    }
    self->StartRoutine(Battle(self));
}

qv::Routine BigBossController::Battle(BigBossController* self) {
    // Without a companion the routine ends before BattleStarted, so BattleMiddle is not sent and
    // the tap duel does not begin.
    if (self->_model.GoodMonsters.empty()) co_return;
    // The shared pointer is copied, so the companion's data outlives the waits below even if the
    // squad list changes meanwhile.
    const std::shared_ptr<MonsterData> companion = self->_model.GoodMonsters.front();
    // Both totals are 1, which makes BattleDamage a fraction of full health: three cycles at 0.2
    // leave each side at 0.4.
    companion->Model->TotalHealth = 1;
    companion->Model->SetHealth(1);
    self->_bossModel->TotalHealth = 1;
    self->_bossModel->SetHealth(1);
    co_await qv::Seconds(self->_settings.BattleDelay);

    self->DispatchEvent(BigBossEvents::BattleStarted);
    for (int counter = 1; counter <= self->_settings.BattleCycles; ++counter) {
        MonsterView& companionView = ViewOf(*companion);
        MonsterEvolutionView* companionEvolution = companionView.ActiveView();
        // The boss shoots first. Each shot is awaited before its damage is taken, so health drops
        // as the impact bursts and not as the shot leaves.
        co_await Projectile(self, self->_bossView, companionView.GetHeadPoint().Position(), &self->_redProjectile,
                            &self->_redImpact);
        companion->Model->SetHealth(companion->Model->Health() - self->_settings.BattleDamage);
        co_await Projectile(self, companionEvolution, self->_view.GetHeadPoint().Position(), &self->_blueProjectile,
                            &self->_blueImpact);
        self->_bossModel->SetHealth(self->_bossModel->Health() - self->_settings.BattleDamage);
    }
    co_await qv::Seconds(self->_settings.AttackDelay);
    self->DispatchEvent(BigBossEvents::BattleMiddle);
}

// The parameters are copied into the coroutine's frame; the two effect pointers lead to members of
// the controller, so they hold for as long as it lives.
qv::Routine BigBossController::Projectile(BigBossController* self, qv::Handle<MonsterEvolutionView> shooter, qv::Vec3 target,
                                          ParticleEffect* projectile, ParticleEffect* impact) {
    self->DispatchEvent(BigBossEvents::Projectile);
    // With no shooter the effect waits at the target for the whole ShotDuration, so the events and
    // timing stay the same.
    qv::Vec3 start = target;
    if (MonsterEvolutionView* view = shooter.Get()) {
        // The attack animation runs as a routine of its own, so the projectile's flight does not
        // wait for it.
        self->StartRoutine(view->PlayAnimationSequence(AnimationTrigger::Attack, AnimationTrigger::Idle));
        start = view->ShotPoint().Position();
    }
    PlaceEffect(*projectile, start, self->_settings.ProjectileScale);
    if (qv::GameObject* root = projectile->Root(); root && glm::length(target - start) > 1e-4f) root->LookAt(target);
    projectile->Play();
    co_await Zelmo::Tweener::Tween(self->_settings.ShotDuration, [projectile, start, target](float ratio) {
        // From z 0 to z 10, a ratio of 0.25 puts the effect at z 2.5; the clamp keeps it from
        // flying past the target.
        if (qv::GameObject* root = projectile->Root()) root->SetPosition(start + (target - start) * qv::Clamp01(ratio));
    });
    projectile->Stop();
    PlaceEffect(*impact, target, self->_settings.ImpactScale);
    impact->Play();
    self->DispatchEvent(BigBossEvents::Impact);
}

void BigBossController::OnBattleWin() {
    if (MonsterEvolutionView* boss = _bossView.Get()) {
        boss->SetAnimationSpeed(_settings.DyingAnimationSpeed);
        // Nothing returns the boss to idle here, unlike after a lost duel; Reset does that.
        boss->PlayAnimation(AnimationTrigger::Dying);
    }
}

void BigBossController::OnBattleFailed() {
    if (MonsterEvolutionView* boss = _bossView.Get()) {
        boss->SetAnimationSpeed(_settings.WinAnimationSpeed);
        StartRoutine(boss->PlayAnimationSequence(AnimationTrigger::BattleCry, AnimationTrigger::Idle));
    }
}

void BigBossController::Update(float) {
    // With no boss the last position stays in the model.
    if (MonsterEvolutionView* boss = _bossView.Get()) _model.BossPosition = boss->ShotPoint().Position();
}

}  // namespace Game
