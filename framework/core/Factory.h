#pragma once
// Copies of a template scene object, with a pool of returned copies.
//
//     Zelmo::Factory<GemView> gems(gemTemplate, trackRoot);
//     GemView& gem = gems.Create();      // a pooled copy if one is spare, else a new one under Placeholder
//     gems.Dispose(gem);                 // inactive, pose reset, parked under "GemView Pool"
//
// A copy alternates between handed out (its user's) and pooled (the factory's). Giving a copy back that is
// already pooled does nothing, so one copy is never handed to two users. Copies destroyed while pooled are
// skipped. The pool container is made on the first return or Fill, in the scene of the placeholder (or the
// world's active scene).
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "framework/core/Template.h"
#include "framework/core/TypeName.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace Zelmo {

template <class T>
class Factory {
public:
    explicit Factory(Template<T> original) : Factory(std::move(original), nullptr, {}) {}
    Factory(Template<T> original, std::string name) : Factory(std::move(original), nullptr, std::move(name)) {}
    Factory(Template<T> original, qv::GameObject* placeholder) : Factory(std::move(original), placeholder, {}) {}
    Factory(Template<T> original, qv::GameObject* placeholder, std::string name)
        : _template(std::move(original)), _name(name.empty() ? _template.Name : std::move(name)), _placeholder(placeholder) {
        if (!_template.Build) throw std::invalid_argument("Factory needs a template with a builder");
    }

    bool AutoActivate = true;
    bool UsePoolContainer = true;
    qv::GameObject* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(qv::GameObject* placeholder) { _placeholder = placeholder; }

    T& Create() { return Create(Placeholder()); }

    /// A spare copy moved under `parent` (keeping its local pose), or a new copy made there.
    T& Create(qv::GameObject* parent) {
        while (!_pool.empty()) {
            qv::Handle<T> spare = _pool.back();
            _pool.pop_back();
            T* copy = spare.Get();
            if (!copy || copy->Owner().IsDestroyed()) continue;
            _pooled.erase(Key(*copy));
            copy->Owner().SetParent(parent);
            if (AutoActivate) copy->Owner().SetActive(true);
            return *copy;
        }
        T& made = _template.Build(SceneFor(parent), parent);
        if (!_name.empty()) made.Owner().SetName(_name);
        return made;
    }

    /// Gives a copy back: deactivated, local pose reset, parked under the pool container.
    void Dispose(T& copy) {
        if (!_pooled.insert(Key(copy)).second) return;  // already pooled
        qv::GameObject& object = copy.Owner();
        object.SetActive(false);
        object.SetLocalPosition(qv::Vec3(0));
        object.SetLocalRotation(qv::IdentityQuat());
        object.SetLocalScale(qv::Vec3(1));
        if (UsePoolContainer) object.SetParent(&PoolContainer(object.GetScene()));
        _pool.emplace_back(&copy);
    }
    void Dispose(std::vector<T*>& copies) {
        for (T* copy : copies)
            if (copy) Dispose(*copy);
        copies.clear();
    }
    template <size_t N>
    void Dispose(std::array<T*, N>& copies) {
        for (T*& copy : copies) {
            if (copy) Dispose(*copy);
            copy = nullptr;
        }
    }

    /// Makes `amount` new spare copies.
    void Fill(int amount) {
        qv::GameObject* parent = Placeholder();
        if (UsePoolContainer) parent = &PoolContainer(SceneFor(parent));
        for (int i = 0; i < amount; ++i) {
            T& made = _template.Build(SceneFor(parent), parent);
            if (!_name.empty()) made.Owner().SetName(_name);
            made.Owner().SetActive(false);
            _pooled.insert(Key(made));
            _pool.emplace_back(&made);
        }
    }

    size_t PooledCount() const { return _pool.size(); }
    const std::string& Name() const { return _name; }

private:
    static uint64_t Key(const T& copy) {
        const qv::Object& o = copy;
        return (static_cast<uint64_t>(o.Slot()) << 32) | o.Generation();
    }
    static qv::Scene& SceneFor(qv::GameObject* parent) {
        return parent ? parent->GetScene() : qv::World::Current().ActiveScene();
    }
    qv::GameObject& PoolContainer(qv::Scene& scene) {
        if (qv::GameObject* existing = _poolContainer.Get(); existing && !existing->IsDestroyed()) return *existing;
        qv::GameObject& container = scene.CreateObject(ShortTypeName<T>() + " Pool");
        container.SetActive(false);
        _poolContainer = &container;
        return container;
    }

    Template<T> _template;
    std::string _name;
    std::vector<qv::Handle<T>> _pool;
    std::unordered_set<uint64_t> _pooled;
    qv::Handle<qv::GameObject> _poolContainer;
    qv::Handle<qv::GameObject> _placeholder;
};

}  // namespace Zelmo
