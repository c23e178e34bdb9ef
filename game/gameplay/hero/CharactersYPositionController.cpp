#include "game/gameplay/hero/CharactersYPositionController.h"

#include "engine/physics/Rigidbody.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/gameplay/monsters/MonsterControllerBase.h"
#include "game/gameplay/monsters/MonsterView.h"

#include <algorithm>
#include <cmath>

namespace Game {

CharactersYPositionController::CharactersYPositionController(HeroView& heroView, GameModel& model, GymLevelSettings& settings)
    : _heroView(heroView), _model(model), _settings(settings) {
    AddListener(GameEvents::ArenaReached, {this, &CharactersYPositionController::OnArenaReached});
    AddListener(BattleEvents::GymArenaWin, {this, &CharactersYPositionController::OnArenaWin});
    AddListener(LevelEvents::Restart, {this, &CharactersYPositionController::OnRestart});
}

// Both ramps are clamped to the road's and the arena's heights: beyond LiftStartDistance a body keeps the
// road's height instead of sinking below it, and each ramp ends exactly on its end height.
float CharactersYPositionController::HeightWalkingIn(float distance) const {
    const float d = distance - _settings.LiftEndDistance;
    if (d <= 0) return _settings.ArenaYPosition;
    if (_settings.LiftLength <= 0) return 0;
    return _settings.ArenaYPosition * std::clamp(1 - d / _settings.LiftLength, 0.0f, 1.0f);
}

float CharactersYPositionController::HeightWalkingOut(float distance) const {
    const float s = _settings.LiftStartDistance - distance;
    if (s <= 0) return 0;
    if (_settings.LiftLength <= 0) return _settings.ArenaYPosition;
    return _settings.ArenaYPosition * std::clamp(s / _settings.LiftLength, 0.0f, 1.0f);
}

std::vector<qv::Handle<qv::GameObject>> CharactersYPositionController::Bodies() const {
    std::vector<qv::Handle<qv::GameObject>> bodies;
    if (qv::Rigidbody* hero = _heroView.Rigidbody()) bodies.emplace_back(&hero->Owner());
    for (const auto& monster : _model.SquadMonsters)
        if (monster && monster->View) bodies.emplace_back(&ViewOf(*monster).Owner());
    return bodies;
}

float CharactersYPositionController::DistanceOf(const qv::GameObject& body) const {
    // Measured along the ground: the height the lift itself writes must not move the body along its ramp.
    const qv::Vec3 d = body.Position() - _arenaPosition;
    return std::sqrt(d.x * d.x + d.z * d.z);
}

void CharactersYPositionController::SetHeight(qv::GameObject& body, float height) {
    qv::Vec3 p = body.Position();
    p.y = height;
    body.SetPosition(p);
}

void CharactersYPositionController::OnArenaReached() {
    if (_model.IsOneArenaLeft()) return;  // the main arena stands on the road
    _arenaPosition = _model.CurrentBattleArena().Position;
    for (const auto& body : Bodies()) StartRoutine(LiftUp(this, body));
}

void CharactersYPositionController::OnArenaWin() {
    for (const auto& body : Bodies()) StartRoutine(LiftDown(this, body));
}

qv::Routine CharactersYPositionController::LiftUp(CharactersYPositionController* self, qv::Handle<qv::GameObject> body) {
    while (body) {
        const float distance = self->DistanceOf(*body);
        SetHeight(*body, self->HeightWalkingIn(distance));
        if (distance <= self->_settings.LiftEndDistance) co_return;
        co_await qv::NextTick();
    }
}

qv::Routine CharactersYPositionController::LiftDown(CharactersYPositionController* self, qv::Handle<qv::GameObject> body) {
    // The squad is still on the arena while it cheers and turns to go.
    while (body && self->DistanceOf(*body) <= self->_settings.LiftEndDistance) co_await qv::NextTick();
    while (body) {
        const float distance = self->DistanceOf(*body);
        SetHeight(*body, self->HeightWalkingOut(distance));
        if (distance >= self->_settings.LiftStartDistance) co_return;
        co_await qv::NextTick();
    }
}

}  // namespace Game
