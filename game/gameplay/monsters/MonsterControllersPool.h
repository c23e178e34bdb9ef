#pragma once
// Hands out one controller per monster of a level and takes them all back at the level's clear, so monster
// objects and their controllers are built once and reused by later levels.
//
//     MonsterControllersPool<MonsterBadController> pool{factory, MonsterCategory::Bad};
//     owner.AddController(pool);                            // the pool's controllers are its children
//     MonsterBadController& enemy = pool.GetController(MonsterType::Bat);   // parked Bat reused, else built
//     pool.Clear();                                         // every handed-out controller parked, last first
//     pool.DisposeIdle();                                   // once the next level spawned: the rest are freed
//
// Lifetime: a controller the pool made stays its child until DisposeIdle frees it while parked; active means in
// use. Keeping every kind ever met would let memory grow with every new monster a long game meets.
// T is built by the context's container with the monster's record as its leading argument.
#include "framework/core/Controller.h"
#include "game/foundation/datatypes/MonsterEnums.h"
#include "game/gameplay/monsters/MonstersFactory.h"

#include <list>

namespace Game {

template <class T>
class MonsterControllersPool : public Zelmo::Controller {
public:
    MonsterControllersPool(MonstersFactory& factory, MonsterCategory category) : _factory(factory), _category(category) {}

    T& GetController(MonsterType type) {
        T* controller = GetControllerFromPool(type);
        if (!controller) controller = &CreateController<T>(Zelmo::Arguments{_factory.CreateMonsterData(type, _category)});
        _inUse.push_back(controller);
        return *controller;
    }

    /// The first parked controller of that type, activated; null when none is parked.
    T* GetControllerFromPool(MonsterType type) {
        for (auto it = _idle.begin(); it != _idle.end(); ++it) {
            if ((*it)->Type() != type) continue;
            T* controller = *it;
            _idle.erase(it);
            controller->SetActive(true);
            return controller;
        }
        return nullptr;
    }

    /// Parks every controller in use, the last handed out first.
    void Clear() {
        while (!_inUse.empty()) {
            T* controller = _inUse.back();
            _inUse.pop_back();
            controller->SetActive(false);
            _idle.push_back(controller);
        }
    }

    /// Frees every parked controller with its monster's objects: called once a level has taken what it reuses.
    void DisposeIdle() {
        while (!_idle.empty()) {
            T* controller = _idle.front();
            _idle.pop_front();
            RemoveController(*controller, true);
        }
    }

    const std::list<T*>& InUse() const { return _inUse; }
    const std::list<T*>& Idle() const { return _idle; }
    MonsterCategory Category() const { return _category; }

private:
    MonstersFactory& _factory;
    MonsterCategory _category;
    std::list<T*> _inUse;
    std::list<T*> _idle;
};

}  // namespace Game
