/*
 * Runs a level's monsters through lists kept in GameModel: the spawned good and bad ones, the
 * squad, and the enemies of the battle. Spawn events take controllers from two pools; later events
 * add monsters to the squad, shrink, kill, grow, heal or revive them. The visible effects run as
 * routines that tween the view's scale and highlight, and Reset stops them. SquadMonsters and
 * SquadHashSet must change together, since the set decides whether a type may join.
 */
#include "game/gameplay/monsters/MonstersController.h"

#include "engine/scene/GameObject.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/GatesEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/gameplay/monsters/MonsterView.h"

#include <algorithm>

namespace Game {

namespace {

// Both steps stop at the end of the scale: Larger(Large) is Large and Smaller(Small) is Small.
MonsterSize Larger(MonsterSize size) { return size == MonsterSize::Small ? MonsterSize::Medium : MonsterSize::Large; }
MonsterSize Smaller(MonsterSize size) { return size == MonsterSize::Large ? MonsterSize::Medium : MonsterSize::Small; }

}  // namespace

MonstersController::MonstersController(GameModel& model, MonstersSettings& settings, RoadService& roadService,
                                       MonstersFactory& factory)
    : _model(model), _settings(settings), _roadService(roadService), _factory(factory) {
    SetEventsPriority(Zelmo::ControllerEventPriority::Low);
    _model.SquadMonsters.clear();
    _model.SquadHashSet.clear();
    _model.GoodMonsters.clear();
    _model.BadMonsters.clear();
    _model.BattleBadMonsters.clear();
    AddListener(LevelEvents::Restart, {this, &MonstersController::Reset});
    AddListener(LevelEvents::Loaded, {this, &MonstersController::OnLevelLoaded});
    AddListener(LevelEvents::Clear, {this, &MonstersController::OnLevelClear});
    AddListener(LevelEvents::Revive, {this, &MonstersController::OnRevive});
    AddListener(MonsterEvents::SpawnGoodMonster, {this, &MonstersController::OnSpawnGoodMonster});
    AddListener(MonsterEvents::SpawnBadMonster, {this, &MonstersController::OnSpawnBadMonster});
    AddListener(MonsterEvents::SpawnBadMonsters, {this, &MonstersController::OnSpawnBadMonsters});
    AddListener(MonsterEvents::AddToSquad, {this, &MonstersController::AddToSquad});
    AddListener(MonsterEvents::Dying, {this, &MonstersController::OnMonsterDying});
    AddListener(MonsterEvents::Upgrade, {this, &MonstersController::OnUpgrade});
    AddListener(MonsterEvents::Downgrade, {this, &MonstersController::OnDowngrade});
    AddListener(MonsterEvents::Damaged, {this, &MonstersController::OnMonsterDamaged});
    AddListener(GameEvents::HeroDamaged, {this, &MonstersController::OnHeroDamage});
    AddListener(GatesEvents::HealGatePassed, {this, &MonstersController::OnHealGatePassed});
    AddListener(GameEvents::EvolveButtonPressed, {this, &MonstersController::OnUpgradeButtonPressed});
}

// The pools are made after the constructor has subscribed to events, which is why clearing skips a
// null pool while spawning throws on one.
void MonstersController::OnInitialized() {
    _goodPool = CreateControllerInstance<GoodPool>(Zelmo::Arguments{_factory, MonsterCategory::Good});
    _badPool = CreateControllerInstance<BadPool>(Zelmo::Arguments{_factory, MonsterCategory::Bad});
    AddController(*_goodPool);
    AddController(*_badPool);
}

// Routines stop first, so no fade or flash carries on into the new run. The good and bad lists are
// left alone: OnLevelLoaded calls this and then still needs the enemies already listed.
void MonstersController::Reset() {
    StopAllRoutines();
    _model.MonstersCounter = 0;
    _model.MonsterMaxIndex = 0;
    _model.SquadMonsters.clear();
    _model.SquadHashSet.clear();
}

void MonstersController::OnLevelClear() {
    if (_goodPool) _goodPool->Clear();
    if (_badPool) _badPool->Clear();
    _model.BadMonsters.clear();
    _model.BattleBadMonsters.clear();
    _model.GoodMonsters.clear();
    _model.SquadMonsters.clear();
    _model.SquadHashSet.clear();
}

void MonstersController::OnLevelLoaded() {
    Reset();
    // The level has taken the parked monsters it reuses: those of kinds it does not meet go, with their models.
    if (_goodPool) _goodPool->DisposeIdle();
    if (_badPool) _badPool->DisposeIdle();
    if (_model.IsGymLevel()) return;  // the gym places its enemies arena by arena
    AlignMonsters(_model.BadMonsters, MonsterCategory::Bad);
    _model.BattleBadMonsters.insert(_model.BattleBadMonsters.end(), _model.BadMonsters.begin(), _model.BadMonsters.end());
}

// Slots are given in the arena's own frame, so each is turned by its rotation, then moved by its
// position. With the arena at (10, 0, 50) turned 90 degrees about the vertical axis, a slot at (0,
// 0, 3) becomes (3, 0, 0) and the monster stands at (13, 0, 50). The list index picks the slot.
void MonstersController::AlignMonsters(const MonsterList& monsters, MonsterCategory category) {
    if (monsters.empty()) return;
    const ArenaTransformData& arena = _model.CurrentBattleArena();
    const int count = static_cast<int>(monsters.size());
    for (int i = 0; i < count; ++i)
        ViewOf(*monsters[static_cast<size_t>(i)])
            .SetPosition(arena.Position + arena.Rotation * _settings.GetFightPosition(i, count, category));
}

void MonstersController::OnSpawnGoodMonster(MonsterSpawnData data) {
    if (!_goodPool) throw std::logic_error("MonstersController: a monster spawned before initialisation");
    MonsterGoodController& controller = _goodPool->GetController(data.Type);
    controller.Spawn(data);
    _model.GoodMonsters.push_back(controller.Data());
}

// This order becomes the order in BadMonsters, and so the slot index in AlignMonsters. A skipped
// entry leaves no gap: if only A and C are set, they take indices 0 and 1 in an empty list.
void MonstersController::OnSpawnBadMonsters(BadMonstersTeamData team) {
    OnSpawnBadMonster(team.MonsterA);
    OnSpawnBadMonster(team.MonsterB);
    OnSpawnBadMonster(team.MonsterC);
}

void MonstersController::OnSpawnBadMonster(BadMonsterData data) {
    if (data.Type == MonsterType::Unknown) return;  // a team of fewer than three
    if (!_badPool) throw std::logic_error("MonstersController: a monster spawned before initialisation");
    MonsterBadController& controller = _badPool->GetController(data.Type);
    controller.SetSize(data.Size);
    _model.BadMonsters.push_back(controller.Data());
}

void MonstersController::AddToSquad(std::shared_ptr<MonsterData> monster) {
    // The insert is both test and claim: it fails for a type already present, so a second monster
    // of that type is ignored.
    if (!monster || !_model.SquadHashSet.insert(monster->Type).second) return;
    _model.SquadMonsters.push_back(std::move(monster));
}

// Outside boss levels each hit costs one size: a Large monster drops to Medium, then Small, and
// dies on the third. DeadOnTrack is set before Dying is dispatched, and OnRevive later finds the
// monster by that state.
void MonstersController::ApplyDamage(const std::shared_ptr<MonsterData>& monster) {
    if (_model.IsBossLevel()) {
        DispatchEvent(MonsterEvents::ApplyDamage);  // the companion's growth bar takes the hit
        return;
    }
    if (monster->Size() != MonsterSize::Small) {
        StartDowngrade(monster, Smaller(monster->Size()));
        return;
    }
    monster->Model->State = MonsterState::DeadOnTrack;
    monster->Model->SetHealth(0);
    DispatchEvent(MonsterEvents::Dying, monster);
}

// The loop copies each pointer because the squad's own element can be erased while ApplyDamage is
// still using it, and checks the index again in case more than one monster has left.
void MonstersController::OnHeroDamage(HeroDamageSource source) {
    if (source != HeroDamageSource::Obstacle) return;
    // Backwards: a Small monster that dies leaves the squad within this call.
    for (size_t i = _model.SquadMonsters.size(); i-- > 0;)
        if (i < _model.SquadMonsters.size()) ApplyDamage(std::shared_ptr<MonsterData>(_model.SquadMonsters[i]));
}

// Serves squad members and enemies alike. The counter drops only when the monster is found in the
// squad, so a repeated event does not count it twice.
void MonstersController::OnMonsterDying(std::shared_ptr<MonsterData> monster) {
    if (!monster) return;
    auto& squad = _model.SquadMonsters;
    auto found = std::find(squad.begin(), squad.end(), monster);
    if (found != squad.end()) {
        squad.erase(found);
        --_model.MonstersCounter;
        // Only a squad member frees its type: an enemy of the same type dying leaves the squad's entry alone.
        _model.SquadHashSet.erase(monster->Type);
    }
    StartRoutine(Dying(this, monster, _model.IsFabletsMode ? _settings.FabletHighlightValue : _settings.HighlightValue));
}

// Holds the data by shared_ptr and the view by handle, so the data outlives the waits and a
// destroyed view is noticed. The colour is set at once but the strength rises after the delay:
// with a peak of 0.8, a ratio of 0.5 gives desaturation 0.5 and highlight 0.4.
qv::Routine MonstersController::Dying(MonstersController* self, std::shared_ptr<MonsterData> monster, float peak) {
    qv::Handle<MonsterView> view(&ViewOf(*monster));
    view->PlayAnimation(AnimationTrigger::Dying);
    view->GetPropertyBlock().SetColor(qv::MaterialProperty::kHighlightColor, self->_settings.HighlightColor.ToVec4());
    view->ApplyPropertyBlock();
    co_await qv::Seconds(self->_settings.DesaturateDelay);
    co_await Zelmo::Tweener::Tween(self->_settings.DesaturateDuration, [view, monster, peak](float ratio) {
        // A revive mid-fade has already restored the look: leave it.
        if (!view || monster->IsActive()) return;
        auto& block = view->GetPropertyBlock();
        block.SetFloat(qv::MaterialProperty::kDesaturate, ratio);
        block.SetFloat(qv::MaterialProperty::kHighlight, peak * ratio);
        view->ApplyPropertyBlock();
    });
}

void MonstersController::StartDowngrade(const std::shared_ptr<MonsterData>& monster, MonsterSize size) {
    StartRoutine(Downgrade(this, monster, size));
}

// The size changes first, so the effects play on the new evolution. The animation sequence gets
// its own routine and runs alongside the flash, not before it.
qv::Routine MonstersController::Downgrade(MonstersController* self, std::shared_ptr<MonsterData> monster, MonsterSize size) {
    monster->SetSize(size);
    MonsterView& view = ViewOf(*monster);
    self->StartRoutine(view.PlayAnimationSequence(AnimationTrigger::Damage, AnimationTrigger::Running));
    co_await Highlight(&view, self->_settings.DowngradeColor.ToVec4(), self->_settings.DowngradeDuration,
                       self->_settings.DowngradeStartScale);
}

void MonstersController::Upgrade(const std::shared_ptr<MonsterData>& monster, MonsterSize size, AnimationTrigger trigger) {
    monster->SetSize(size);
    ViewOf(*monster).PlayAnimationImmediately(trigger);
    StartRoutine(UpgradeEffect(this, monster));
}

qv::Routine MonstersController::UpgradeEffect(MonstersController* self, std::shared_ptr<MonsterData> monster) {
    MonsterView& view = ViewOf(*monster);
    view.PlayUpgradeFX();
    co_await Highlight(&view, self->_settings.UpgradeColor.ToVec4(), self->_settings.UpgradeDuration,
                       self->_settings.UpgradeStartScale);
}

// The handle is tested on each tick, as the view can go away during the tween. With a start scale
// of 0.6, an eased value of 0.5 gives a container scale of 0.8. Only the container is scaled, so
// the trigger on the root keeps its size.
qv::Routine MonstersController::Highlight(qv::Handle<MonsterView> view, qv::Vec4 color, float duration, float startScale) {
    if (!view) co_return;
    view->GetPropertyBlock().SetColor(qv::MaterialProperty::kHighlightColor, color);
    co_await Zelmo::Tweener::Tween(duration, [view, startScale](float ratio) {
        if (!view) return;
        // The body pops from the start scale to 1 while a flash of the colour fades out.
        view->SetContainerScale(startScale + (1 - startScale) * Zelmo::Easing::SlowBackOut(ratio));
        view->GetPropertyBlock().SetFloat(qv::MaterialProperty::kHighlight, 1 - Zelmo::Easing::QuadIn(ratio));
        view->ApplyPropertyBlock();
    });
}

void MonstersController::OnUpgrade() {
    const MonsterList squad = _model.SquadMonsters;
    for (const auto& monster : squad) {
        if (!monster->IsActive() || monster->Size() == MonsterSize::Large) continue;
        const MonsterSize size = Larger(monster->Size());
        Upgrade(monster, size, monster->State() == MonsterState::Battle ? AnimationTrigger::Idle : AnimationTrigger::Running);
        MonsterModel& model = *monster->Model;
        // The share of health is kept: 60 of 100 becomes 120 when the new total is 200. A total of
        // zero counts as full, which also avoids dividing by it.
        const float ratio = model.TotalHealth > 0 ? model.Health() / model.TotalHealth : 1.0f;
        model.TotalHealth = _settings.GetHealthPoints(size);
        model.SetHealth(ratio * model.TotalHealth);
    }
}

// Unlike an obstacle hit this does not kill: a Small monster stays Small and only shows the damage
// animation and flash.
void MonstersController::OnDowngrade() {
    const MonsterList squad = _model.SquadMonsters;
    for (const auto& monster : squad)
        if (monster->IsActive()) StartDowngrade(monster, Smaller(monster->Size()));
}

void MonstersController::OnHealGatePassed() {
    for (const auto& monster : _model.SquadMonsters) {
        if (!monster->IsActive()) continue;
        ViewOf(*monster).PlayUpgradeFX();
        monster->Model->SetHealth(monster->Model->TotalHealth);
    }
}

void MonstersController::OnUpgradeButtonPressed() {
    for (const auto& monster : _model.SquadMonsters)
        if (monster->IsActive()) monster->Model->SetHealth(monster->Model->TotalHealth);
}

// Outside battle, monsters that died on the track come back, and except on boss levels only if the
// squad lacks their type; OnMonsterDying has freed the type of a dead member. In battle the dead
// return first, then the squad is topped up, and alignment comes last because both loops can put
// monsters into battle.
void MonstersController::OnRevive() {
    const MonsterList good = _model.GoodMonsters;
    if (_model.LevelState != LevelState::Battle) {
        for (const auto& monster : good)
            if (monster->State() == MonsterState::DeadOnTrack &&
                (_model.IsBossLevel() || _model.SquadHashSet.count(monster->Type) == 0))
                ReviveMonster(monster, AnimationTrigger::Running);
        return;
    }
    for (const auto& monster : good)
        if (monster->State() == MonsterState::DeadOnBattle || monster->State() == MonsterState::DeadOnTrack)
            ReviveMonsterOnBattle(monster);
    // Top the squad up with monsters the hero ran past without collecting.
    for (const auto& monster : good) {
        // Compared anew on each pass, so the top-up stops once the squad matches the enemies in
        // number.
        if (_model.SquadMonsters.size() >= _model.BattleBadMonsters.size()) break;
        if (monster->State() == MonsterState::Battle || _model.SquadHashSet.count(monster->Type) != 0) continue;
        // Distance is measured along the road: with the hero at 120, a monster at 80 joins and one
        // at 150 does not.
        if (_roadService.GetDistance(ViewOf(*monster).Owner().Position()) < _model.HeroDistance) ReviveMonsterOnBattle(monster);
    }
    if (!_model.IsCompanionMode() && !_model.IsGymLevel()) AlignGoodMonsters();
}

void MonstersController::ReviveMonsterOnBattle(const std::shared_ptr<MonsterData>& monster) {
    ViewOf(*monster).SetWorldRotation(_model.CurrentBattleArena().Rotation);
    // Set before ReviveMonster, whose last step raises Revive, so listeners find the monster
    // already in battle.
    monster->Model->State = MonsterState::Battle;
    ReviveMonster(monster, AnimationTrigger::Idle);
}

// Grey and highlight are cleared before Upgrade, because the property block writes to the
// evolution shown at that moment and Upgrade may switch to another. Revive is raised last, after
// the change of size.
void MonstersController::ReviveMonster(const std::shared_ptr<MonsterData>& monster, AnimationTrigger trigger) {
    MonsterView& view = ViewOf(*monster);
    auto& block = view.GetPropertyBlock();
    block.SetFloat(qv::MaterialProperty::kDesaturate, 0);
    block.SetFloat(qv::MaterialProperty::kHighlight, 0);
    view.ApplyPropertyBlock();
    Upgrade(monster, MonsterSize::Large, trigger);  // every revived monster comes back Large
    view.DispatchRevive();
}

}  // namespace Game
