#pragma once
// The run state of one monster in play: type, state, size and health. Never saved.
#include "framework/signals/Signal.h"
#include "game/foundation/datatypes/MonsterEnums.h"

namespace Game {

class MonsterModel {
public:
    MonsterModel() = default;
    explicit MonsterModel(MonsterType type) : Type(type) {}
    MonsterModel(const MonsterModel&) = delete;
    MonsterModel& operator=(const MonsterModel&) = delete;

    /// Raised with the new value before it is stored: a listener reading Health still sees the old one.
    Zelmo::Signal<float> HealthChanged;
    MonsterType Type = MonsterType::Unknown;
    MonsterState State = MonsterState::Idle;
    MonsterSize Size = MonsterSize::Small;
    float TotalHealth = 0;

    float Health() const { return _health; }
    void SetHealth(float health) {
        HealthChanged.Invoke(health);
        _health = health;
    }
    /// Running, reaching the arena or fighting.
    bool IsActive() const {
        return State == MonsterState::Running || State == MonsterState::ArenaReaching || State == MonsterState::Battle;
    }

private:
    float _health = 0;
};

}  // namespace Game
