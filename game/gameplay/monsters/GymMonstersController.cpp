/*
 * Stages a gym level, where enemies wait one to an arena and the beaten ones come back to fight
 * beside the next. Loading places them all and puts the first into the battle line. An arena win
 * adds the next enemy to that line, then a routine sinks the beaten ones and revives them in the
 * following arena. Both paths work on the model's shared BadMonsters and BattleBadMonsters, whose
 * order decides the slots.
 */
#include "game/gameplay/monsters/GymMonstersController.h"

#include "framework/animation/Tweener.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/gameplay/monsters/MonsterControllerBase.h"
#include "game/gameplay/monsters/MonsterView.h"

#include <stdexcept>
#include <vector>

namespace Game {

namespace {

// Wraps round from Large to Small, which gives the enemies of a loaded level a repeating size
// pattern. A caller that must not shrink a Large monster has to check first, as MoveRoutine does.
MonsterSize NextSize(MonsterSize size) {
    switch (size) {
    case MonsterSize::Small: return MonsterSize::Medium;
    case MonsterSize::Medium: return MonsterSize::Large;
    default: return MonsterSize::Small;
    }
}

}  // namespace

GymMonstersController::GymMonstersController(GymLevelSettings& gymLevelSettings, GameModel& model, MonstersSettings& settings)
    : _gymLevelSettings(gymLevelSettings), _model(model), _settings(settings) {
    AddListener(LevelEvents::Loaded, {this, &GymMonstersController::OnLevelLoaded});
    AddListener(BattleEvents::GymArenaWin, {this, &GymMonstersController::OnArenaWin});
    AddListener(LevelEvents::Restart, {this, &GymMonstersController::OnLevelRestart});
    AddListener(MonsterEvents::AddToSquad, {this, &GymMonstersController::OnAddToSquad});
}

// The half turn makes the enemies look back against the arena's own heading.
float GymMonstersController::FacingYaw(const ArenaTransformData& arena) { return qv::QuatToEuler(arena.Rotation).y + 180.0f; }

void GymMonstersController::OnLevelLoaded() {
    const auto& arenas = _model.ActiveArenasData;
    MonsterSize size = MonsterSize::Small;
    // Enemy k belongs to arena k. Spare arenas are accepted, but a missing one throws, with the
    // enemies before it already placed.
    for (size_t k = 0; k < _model.BadMonsters.size(); ++k) {
        const std::shared_ptr<MonsterData>& enemy = _model.BadMonsters[k];
        if (k >= arenas.size())
            throw std::logic_error("GymMonstersController: a gym level needs an arena for each of its enemies");
        const ArenaTransformData& arena = arenas[k];
        // The third enemy, k = 2, stands where slot 0 of a line of three lies, so it need not move
        // when two beaten enemies join it.
        const int line = static_cast<int>(k) + 1;
        // Slot 0 of the line this arena holds once the enemies beaten before it have joined it.
        qv::Vec3 position = arena.Position + arena.Rotation * _settings.GetFightPosition(0, line, MonsterCategory::Bad);
        // The last arena lies at ground height and the earlier ones at ArenaYPosition: with three
        // arenas, k = 0 and 1 are raised and k = 2 is at 0.
        position.y = k + 1 == arenas.size() ? 0.0f : _gymLevelSettings.ArenaYPosition;
        MonsterView& view = ViewOf(*enemy);
        view.SetPosition(position);
        view.SetRotation(FacingYaw(arena));
        enemy->SetSize(size);
        size = NextSize(size);
    }
    if (!_model.BadMonsters.empty()) _model.BattleBadMonsters.push_back(_model.BadMonsters.front());
}

void GymMonstersController::OnLevelRestart() {
    // OnLevelLoaded appends to this list, so it has to be empty first. A move still in progress is
    // stopped too, or it would go on repositioning enemies after the reset.
    _model.BattleBadMonsters.clear();
    StopAllRoutines();
    OnLevelLoaded();
}

void GymMonstersController::OnArenaWin() {
    for (const auto& enemy : _model.BadMonsters)
        if (enemy->State() != MonsterState::DeadOnBattle) {
            // Goes in front, so the line runs from newest to earliest: A, then B A, then C B A.
            // The search takes the first enemy not DeadOnBattle, so it relies on the whole
            // previous line being dead by now.
            _model.BattleBadMonsters.insert(_model.BattleBadMonsters.begin(), enemy);
            break;
        }
    StartRoutine(MoveRoutine(this));
}

qv::Routine GymMonstersController::MoveRoutine(GymMonstersController* self) {
    std::vector<std::shared_ptr<MonsterData>> beaten;
    for (const auto& enemy : self->_model.BadMonsters)
        if (enemy->State() == MonsterState::DeadOnBattle) beaten.push_back(enemy);
    // The arena is copied and the count taken before the wait below, so the new line is laid out
    // from one consistent state.
    const ArenaTransformData arena = self->_model.CurrentBattleArena();
    const int count = static_cast<int>(self->_model.BattleBadMonsters.size());

    // They sink where they lie, out of sight below the arena's floor.
    const float from = self->_gymLevelSettings.ArenaYPosition, to = self->_gymLevelSettings.MonsterYPosition;
    co_await Zelmo::Tweener::Tween(self->_gymLevelSettings.MonsterMoveDownTime, [beaten, from, to](float t) {
        for (const auto& enemy : beaten) {
            qv::GameObject& body = ViewOf(*enemy).Owner();
            qv::Vec3 p = body.Position();
            p.y = from + (to - from) * t;
            body.SetPosition(p);
        }
    });

    // The new line: the arena's own enemy in slot 0, the beaten ones above it, the earliest beaten highest.
    int slot = count - 1;
    for (const auto& enemy : beaten) {
        MonsterModel& model = *enemy->Model;
        MonsterView& view = ViewOf(*enemy);
        // With A and B beaten and C next, count is 3: A takes slot 2, B slot 1, and slot 0 stays
        // C's, where loading put it.
        self->SetMonsterPosition(*enemy, arena, self->_settings.GetFightPosition(slot--, count, MonsterCategory::Bad));
        view.SetRotation(FacingYaw(arena));
        view.ResetView();
        model.TotalHealth = self->_settings.GetHealthPoints(model.Size);
        model.SetHealth(model.TotalHealth);
        // Leaving DeadOnBattle lets the monster be beaten again and so be gathered for the next
        // move.
        model.State = MonsterState::Battle;
        // It grows, but keeps the health of the smaller size it was beaten at.
        if (model.Size != MonsterSize::Large) enemy->SetSize(NextSize(model.Size));
        view.PlayAnimationImmediately(AnimationTrigger::Idle);
    }
}

void GymMonstersController::OnAddToSquad(std::shared_ptr<MonsterData> monster) {
    if (!monster || _model.LevelState != LevelState::Battle) return;
    // The squad's present size serves as the slot: with two monsters in it, the position is that
    // of slot 2. The count passed along is the length of the enemy line.
    const auto index = static_cast<int>(_model.SquadMonsters.size());
    const auto count = static_cast<int>(_model.BattleBadMonsters.size());
    SetMonsterPosition(*monster, _model.CurrentBattleArena(), _settings.GetFightPosition(index, count, MonsterCategory::Good));
}

void GymMonstersController::SetMonsterPosition(const MonsterData& monster, const ArenaTransformData& arena, qv::Vec3 local) {
    qv::Vec3 position = arena.Position + arena.Rotation * local;
    // Overrides whatever height the rotated offset gave, with ground level kept for the final
    // arena as in OnLevelLoaded.
    position.y = _model.IsOneArenaLeft() ? 0.0f : _gymLevelSettings.ArenaYPosition;
    ViewOf(monster).SetPosition(position);
}

}  // namespace Game
