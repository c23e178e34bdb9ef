/*
 * Runs an arena fight as a chain of coroutines on this controller. WaitForBattle holds until the
 * arena is ready, StartBattle picks Battle or, with no squad, HeroLosing, and Battle alternates
 * the turns of the two sides. A turn fires a Volley, whose Attack routines settle each kill when
 * the shot is fired and lower the health when it lands. Two shared values tie the routines
 * together: _pending, the health foreseen for targets under fire, and _serial, which tells a
 * waiting Battle that it was stopped.
 */
#include "game/gameplay/battle/BattleController.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/gameplay/battle/ShotEffects.h"
#include "game/gameplay/monsters/MonsterControllerBase.h"
#include "game/gameplay/monsters/MonsterView.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Game {

namespace {

constexpr float kNearZero = 1e-5f;

// Attack sets this state when the killing shot is fired, so a monster can count as dead here while
// its health is still above zero.
bool IsAlive(const std::shared_ptr<MonsterData>& monster) { return monster->State() != MonsterState::DeadOnBattle; }

/// The rotation looking along `direction`; identity for a zero direction.
qv::Quat Aim(qv::Vec3 direction) {
    return glm::length(direction) <= kNearZero ? qv::IdentityQuat() : qv::LookRotation(direction);
}

qv::Vec3 DirectionTo(qv::Vec3 from, qv::Vec3 to) {
    const qv::Vec3 delta = to - from;
    const float distance = glm::length(delta);
    // Points closer than kNearZero give a zero vector instead of a division by almost nothing; Aim
    // turns that into the identity rotation.
    return distance <= kNearZero ? qv::Vec3(0) : delta / distance;
}

/// A monster turns about the vertical only, however high its target: tilting would tip it over.
qv::Quat Facing(qv::Vec3 from, qv::Vec3 to) {
    qv::Vec3 direction = DirectionTo(from, to);
    direction.y = 0;
    return Aim(direction);
}

}  // namespace

BattleController::BattleController(GameModel& model, BattleSettings& settings, GymLevelSettings& gymSettings,
                                   Zelmo::IPopupsManager& popups)
    : _model(model), _settings(settings), _gymSettings(gymSettings), _popups(popups) {
    SetEventsPriority(Zelmo::ControllerEventPriority::Low);
    AddListener(LevelEvents::Restart, {this, &BattleController::Reset});
    AddListener(LevelEvents::Clear, {this, &BattleController::Reset});
    AddListener(LevelEvents::Revive, {this, &BattleController::OnRevive});
    AddListener(GameEvents::ArenaReached, {this, &BattleController::OnArenaReached});
}

void BattleController::StopEverything() {
    // Battle compares this number with the one it started with, so the rise makes it return after
    // its current turn.
    ++_serial;
    StopAllRoutines();
    _pending.clear();
}

void BattleController::Reset() { StopEverything(); }

// Stands in for the landing step of Attack. The map is emptied before any event goes out, and
// because it is keyed by address, its shots are sorted by Order to make the deaths follow the
// order of firing.
void BattleController::LandShotsInFlight() {
    std::vector<Pending> pending;
    for (auto& [model, shots] : std::exchange(_pending, {})) pending.push_back(std::move(shots));
    std::sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) { return a.Order < b.Order; });
    for (const Pending& shots : pending) {
        MonsterModel& target = *shots.Target->Model;
        // Health is already the sum of all shots in flight at this target, so one assignment lands
        // them together: at 10 health with two shots of 3 under way it becomes 4.
        target.SetHealth(std::min(target.Health(), shots.Health));
        if (shots.Health < MinHealth) DispatchEvent(MonsterEvents::Dying, shots.Target);
    }
}

void BattleController::OnArenaReached() { StartRoutine(WaitForBattle(this)); }

qv::Routine BattleController::WaitForBattle(BattleController* self) {
    while (self->_model.IsArenaReaching()) co_await qv::NextTick();
    if (self->_model.IsSquadCanBeUpgraded() && self->_model.IsOneArenaLeft()) {
        // The wait lasts until no popup at all is open, not just this one.
        self->_popups.ShowPopup("MonstersUpgrade");
        while (!self->_popups.IsEmpty()) co_await qv::NextTick();
    }
    self->StartBattle();
}

void BattleController::StartBattle() {
    // Shots counted in an earlier fight are forgotten, so new ones reckon from the health the
    // targets have now.
    _pending.clear();
    DispatchEvent(BattleEvents::Started);
    if (_model.SquadMonsters.empty()) StartRoutine(HeroLosing(this));
    else StartRoutine(Battle(this));
}

void BattleController::OnRevive() {
    // A revive outside the battle state starts no fight.
    if (_model.LevelState != LevelState::Battle) return;
    DelayedCall(_settings.ReviveDelay, [this] { StartBattle(); });
}

qv::Routine BattleController::Battle(BattleController* self) {
    const uint64_t serial = self->_serial;
    co_await qv::Seconds(self->_settings.BattleDelay);
    while (true) {
        // The second turn of an exchange always runs, even when the first has ended the battle; a gym arena's
        // pre-win stops the battle itself, and then nothing more is fired.
        const bool enemiesFirst = self->_model.IsAggressiveEnemies;
        co_await (enemiesFirst ? EnemiesTurn(self) : SquadTurn(self));
        if (self->_serial != serial) co_return;
        co_await (enemiesFirst ? SquadTurn(self) : EnemiesTurn(self));
        // The level state is tested only after both turns, so the side that fires second still
        // gets its volley after the first side has won or lost.
        if (self->_serial != serial || self->_model.LevelState != LevelState::Battle) co_return;
    }
}

bool BattleController::AllDead(const MonsterList& monsters) { return std::none_of(monsters.begin(), monsters.end(), IsAlive); }

qv::Routine BattleController::SquadTurn(BattleController* self) {
    self->Volley(self->_model.SquadMonsters, self->_model.BattleBadMonsters, OpponentType::Lowest);
    co_await qv::Seconds(self->_settings.PauseDelay);
    // Kills are marked at firing, so this can be true while the last projectiles are still flying;
    // the second pause gives them more time before the win.
    if (!AllDead(self->_model.BattleBadMonsters)) co_return;
    co_await qv::Seconds(self->_settings.PauseDelay);
    co_await Win(self);
}

qv::Routine BattleController::EnemiesTurn(BattleController* self) {
    self->Volley(self->_model.BattleBadMonsters, self->_model.SquadMonsters,
                 self->_model.IsAggressiveEnemies ? OpponentType::Lowest : OpponentType::Highest);
    co_await qv::Seconds(self->_settings.PauseDelay);
    if (!AllDead(self->_model.SquadMonsters)) co_return;
    co_await qv::Seconds(self->_settings.PauseDelay);
    self->DispatchEvent(BattleEvents::Failed);
}

// Example: with opponents at health 5, 2 and 9, index 2 aims at the 9 whatever the type. Index 3
// has no counterpart, so Lowest picks the 2 and Highest the 9. If the last one is dead, index 2
// searches as well, and Highest then finds the 5.
std::shared_ptr<MonsterData> BattleController::FindOpponent(size_t index, const MonsterList& opponents, OpponentType type) {
    if (index < opponents.size() && IsAlive(opponents[index])) return opponents[index];
    std::shared_ptr<MonsterData> best;
    // Strict comparisons: ties go to the earliest, and a highest search over opponents at 0 health finds none.
    float bound = type == OpponentType::Lowest ? std::numeric_limits<float>::max() : 0.0f;
    for (const auto& opponent : opponents) {
        if (!IsAlive(opponent)) continue;
        const float health = opponent->Model->Health();
        if (type == OpponentType::Lowest ? health < bound : health > bound) {
            bound = health;
            best = opponent;
        }
    }
    return best;
}

void BattleController::Volley(const MonsterList& attackers, const MonsterList& opponents, OpponentType type) {
    // Copies: a dying squad monster leaves the run model's list while this volley is being fired.
    const MonsterList shooters = attackers;
    const MonsterList targets = opponents;
    for (size_t i = 0; i < shooters.size(); ++i) {
        if (!IsAlive(shooters[i])) continue;
        // Each choice depends on the marks left by the shots before it, so Attack has to reach its
        // first wait before the next opponent is sought.
        if (auto opponent = FindOpponent(i, targets, type)) StartRoutine(Attack(this, shooters[i], opponent));
    }
}

// Everything before the first wait decides the shot; everything after it shows and applies the
// result. Example: a target at 10 health takes two shots of 6. The first foresees 4 and leaves it
// alive, the second foresees -2 and marks it dead. Should the second land first, health drops to
// -2 and the first, with its 4, changes nothing. The shared pointers are taken by value because
// the routine outlives the volley that started it.
qv::Routine BattleController::Attack(BattleController* self, std::shared_ptr<MonsterData> attacker,
                                     std::shared_ptr<MonsterData> opponent) {
    const float delay = qv::SharedRandom().Range(0.0f, self->_settings.MaxShotDelay);
    const float damage = self->_settings.GetDamage(self->_model.LevelNumber(), self->_model.LevelType, attacker->Size());
    MonsterModel& target = *opponent->Model;
    Pending& pending = self->_pending[&target];
    // With nothing in flight the model's health is current and starts a new entry; otherwise the
    // shot continues from the foreseen health, since the model's is still too high.
    if (pending.InFlight == 0) pending = Pending{opponent, target.Health(), 0, ++self->_shotsFired};
    pending.Health -= damage;
    ++pending.InFlight;
    // Kept as a local copy, because later shots lower the entry further and the entry may be gone
    // by the time this one lands.
    const float health = pending.Health;
    const bool killed = health < MinHealth;
    target.State = killed ? MonsterState::DeadOnBattle : MonsterState::Battle;

    co_await qv::Seconds(delay);
    self->StartRoutine(AttackAnimation(self, attacker));
    co_await Projectile(self, &ViewOf(*attacker), opponent->HeadPosition());

    // Looked up again rather than kept as a reference across the waits: StartBattle may have
    // cleared the map in the meantime. The last shot to land removes the entry.
    auto found = self->_pending.find(&target);
    if (found != self->_pending.end() && --found->second.InFlight <= 0) self->_pending.erase(found);
    // A weaker shot that lands after a stronger one never raises the target's health.
    target.SetHealth(std::min(target.Health(), health));
    if (killed) self->DispatchEvent(MonsterEvents::Dying, opponent);
}

qv::Routine BattleController::AttackAnimation(BattleController* self, std::shared_ptr<MonsterData> attacker) {
    MonsterView& view = ViewOf(*attacker);
    view.PlayAnimation(AnimationTrigger::Attack);
    co_await view.WaitForCurrentAnimation();
    // The attacker may have been killed, or the battle ended, during its animation; going idle
    // would then override what is shown instead.
    if (IsAlive(attacker) && self->_model.LevelState == LevelState::Battle) view.PlayAnimation(AnimationTrigger::Idle);
}

qv::Routine BattleController::Turn(qv::Handle<qv::GameObject> object, qv::Quat target, float duration) {
    if (!object) co_return;
    const qv::Quat from = object->Rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // skips turns of less than about 0.16 degrees.
    if (std::fabs(glm::dot(from, target)) > 0.999999f) co_return;
    co_await Zelmo::Tweener::Tween(duration, Zelmo::Easing::QuadOut, [object, from, target](float ratio) {
        // Negating the target when the dot product is negative makes the turn take the shorter way
        // round. The object is checked at each step because it may be destroyed during the tween.
        if (object) object->SetRotation(glm::normalize(glm::lerp(from, glm::dot(from, target) < 0 ? -target : target, ratio)));
    });
}

void BattleController::TurnTowards(MonsterView& view, qv::Vec3 point) {
    StartRoutine(Turn(&view.Owner(), Facing(view.Owner().Position(), point), _settings.RotationDuration));
}

// Both ends are fixed before the first wait, so the shot flies a straight line even if either
// monster moves. If the attacker is gone after a wait, the routine just ends; Attack then goes on
// and still applies the damage.
qv::Routine BattleController::Projectile(BattleController* self, qv::Handle<MonsterView> attacker, qv::Vec3 end) {
    if (!attacker) co_return;
    const qv::Vec3 start = attacker->HeadPosition();
    const qv::Vec3 direction = DirectionTo(start, end);
    self->TurnTowards(*attacker, end);
    co_await qv::Seconds(self->_settings.ShotDelay);
    if (!attacker) co_return;
    ShotEffects shot(*attacker);
    shot.Launch(start, direction, self->_settings.ShotHitOffset, Aim(direction));
    co_await Zelmo::Tweener::Tween(self->_settings.ShotDuration, [shot, start, end](float ratio) mutable {
        shot.MoveTo(start + (end - start) * ratio);
    });
    shot.Land(end);
    self->DispatchEvent(MonsterEvents::Attack);
}

qv::Routine BattleController::ShootHero(BattleController* self, std::shared_ptr<MonsterData> enemy) {
    MonsterView& view = ViewOf(*enemy);
    self->TurnTowards(view, self->_model.HeroPosition);
    co_await qv::Seconds(self->_settings.PauseDelay);
    self->StartRoutine(AttackAnimation(self, enemy));
    co_await Projectile(self, &view, self->_model.HeroPosition + qv::Vec3(0, self->_settings.ShotHeight, 0));
}

// No health is involved here: the enemies only play their shots at the hero. Failed follows after
// its own delay, whether or not those shots have arrived.
qv::Routine BattleController::HeroLosing(BattleController* self) {
    for (const auto& enemy : MonsterList(self->_model.BattleBadMonsters))
        if (IsAlive(enemy)) self->StartRoutine(ShootHero(self, enemy));
    co_await qv::Seconds(self->_settings.HeroLoosingDelay);
    self->DispatchEvent(BattleEvents::Failed);
}

qv::Routine BattleController::Win(BattleController* self) {
    const MonsterList squad = self->_model.SquadMonsters;
    // A squad monster marked dead but still in the list makes the count fall short: 4 standing out
    // of 5 is not flawless.
    const auto standing = std::count_if(squad.begin(), squad.end(),
                                        [](const auto& monster) { return monster->State() == MonsterState::Battle; });
    const bool lastArena = self->_model.IsOneArenaLeft();
    if (lastArena)
        for (const auto& monster : squad) {
            if (!IsAlive(monster)) continue;
            MonsterView& view = ViewOf(*monster);
            view.PlayAnimation(AnimationTrigger::Idle);
            self->TurnTowards(view, self->_model.BossPosition);
        }
    // Falls short only while a killed squad monster's last shot is still in flight.
    if (static_cast<size_t>(standing) == squad.size()) self->DispatchEvent(BattleEvents::FlawlessVictory);
    if (lastArena) {
        self->DispatchEvent(BattleEvents::Win);
        co_return;
    }
    // Landing has to come before StopEverything, which clears _pending and would lose the damage.
    // Stopping afterwards keeps the Attack routines from landing the same shots again and sending
    // Dying twice.
    self->LandShotsInFlight();
    self->StopEverything();
    self->DispatchEvent(BattleEvents::GymArenaPreWin);
    self->DelayedCall(self->_gymSettings.DelayAfterWin, [self] { self->DispatchEvent(BattleEvents::GymArenaWin); });
}

}  // namespace Game
