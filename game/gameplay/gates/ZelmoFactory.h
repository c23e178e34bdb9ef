#pragma once
// One pool of level objects of one view type, filed under one parent, with the list of those in use.
//
//     ZelmoFactory<GemView> gems(gemTemplate, &gemsLayer, &sharedGems);
//     GemView& gem = gems.Instantiate();   // the copy returned last, active again; or a new copy
//     gems.Clear();                        // every copy in use back: inactive, pose reset, under its parent
//
// The list is the shared list the level's controllers read (or a private one): Instantiate appends to it and
// Clear empties it. The factory owns its copies; the list only refers to them.
#include "framework/core/Factory.h"
#include "framework/core/ViewCollections.h"

#include <memory>

namespace Game {

class IZelmoFactory {
public:
    virtual ~IZelmoFactory() = default;
    virtual void Clear() = 0;
};

template <class T>
class ZelmoFactory final : public IZelmoFactory {
public:
    ZelmoFactory(Zelmo::Template<T> original, qv::GameObject* parent, Zelmo::ViewList<T>* instances = nullptr)
        : _factory(std::move(original), parent), _instances(instances ? instances : &_own) {
        _factory.AutoActivate = true;
        _factory.UsePoolContainer = false;
    }

    T& Instantiate() {
        T& copy = _factory.Create(_factory.Placeholder());
        _instances->push_back(&copy);
        return copy;
    }

    void Clear() override {
        for (T* copy : *_instances)
            if (copy) _factory.Dispose(*copy);
        _instances->clear();
    }

    const Zelmo::ViewList<T>& Instances() const { return *_instances; }
    size_t PooledCount() const { return _factory.PooledCount(); }

private:
    Zelmo::Factory<T> _factory;
    Zelmo::ViewList<T> _own;
    Zelmo::ViewList<T>* _instances;
};

}  // namespace Game
