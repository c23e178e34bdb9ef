/*
 * Keeps the model's list of active arenas in step with a gym level. Loading sorts the middle
 * arenas by road distance, raises them, listens to their triggers and puts them in front of what
 * the list already holds, so the main arena must be listed before. Each win drops the front entry,
 * while _sorted stays whole until the next clear or load; the difference in size tells which arena
 * was just won.
 */
#include "game/gameplay/finale/ArenasRootController.h"

#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

#include <algorithm>
#include <cmath>

namespace Game {

ArenasRootController::ArenasRootController(const Zelmo::ViewList<MiddleArenaView>& arenas, RoadService& road, GameModel& model,
                                           const GymLevelSettings& gym)
    : _arenas(arenas), _road(road), _model(model), _gym(gym) {
    SetEventsPriority(Zelmo::ControllerEventPriority::High);
    AddListener(BattleEvents::GymArenaPreWin, {this, &ArenasRootController::OnGymArenaPreWin});
    AddListener(LevelEvents::Loaded, {this, &ArenasRootController::OnLoaded});
    AddListener(LevelEvents::Restart, {this, &ArenasRootController::OnRestart});
    AddListener(LevelEvents::Clear, {this, &ArenasRootController::OnClear});
}

void ArenasRootController::OnLoaded() {
    std::vector<std::pair<float, MiddleArenaView*>> byDistance;
    for (auto* arena : _arenas) byDistance.emplace_back(_road.GetDistance(arena->CenterTransform().Position()), arena);
    // Arenas less than a unit apart count as level and keep the factory's order.
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return static_cast<int>(std::trunc(a.first - b.first)) < 0; });
    _sorted.clear();
    std::vector<ArenaTransformData> middle;
    for (const auto& [distance, arena] : byDistance) {
        qv::Vec3 raised = arena->Owner().Position();
        raised.y = _gym.ArenaYPosition;
        arena->Owner().SetPosition(raised);
        arena->Triggered.AddListener({this, &ArenasRootController::OnArenaTriggered});
        // Read after the owner is raised, so a centre placed under it is listed at its raised
        // height.
        const auto& centre = arena->CenterTransform();
        middle.push_back({centre.Position(), centre.Rotation()});
        _sorted.push_back(arena);
    }
    _model.ActiveArenasData.insert(_model.ActiveArenasData.begin(), middle.begin(), middle.end());
}

void ArenasRootController::OnGymArenaPreWin() {
    // Only the main arena left: there is no middle arena to leave the list.
    if (_model.ActiveArenasData.size() < 2) return;
    // With three middle arenas and the main one the list starts at 4, giving 3 - 4 + 1 = 0; after
    // one win it holds 3 and gives 1. Signed arithmetic lets an overlong list give a negative
    // index, which the check below rejects.
    const auto index = static_cast<long>(_sorted.size()) - static_cast<long>(_model.ActiveArenasData.size()) + 1;
    if (index >= 0 && index < static_cast<long>(_sorted.size())) {
        MiddleArenaView& won = *_sorted[static_cast<size_t>(index)];
        won.PlayWinEffects();
        // The hero still stands in the won arena: its trigger must not report the next arena reached.
        won.Triggered.RemoveListener({this, &ArenasRootController::OnArenaTriggered});
    }
    _model.ActiveArenasData.erase(_model.ActiveArenasData.begin());
}

void ArenasRootController::OnClear() {
    for (auto* arena : _arenas) arena->Triggered.RemoveListener({this, &ArenasRootController::OnArenaTriggered});
    _sorted.clear();
}

void ArenasRootController::OnRestart() {
    // Keeps just the last entry, the main arena, since OnLoaded inserts all the middle arenas
    // again; left in, the unbeaten ones would be listed twice.
    if (_model.ActiveArenasData.size() > 1)
        _model.ActiveArenasData.erase(_model.ActiveArenasData.begin(), _model.ActiveArenasData.end() - 1);
    // Clearing first takes off the trigger listeners that OnLoaded is about to add again.
    OnClear();
    OnLoaded();
}

}  // namespace Game
