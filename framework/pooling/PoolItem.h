#pragma once
// Recycling of plain objects.
//
//     class PathQuery : public Zelmo::PoolItem {
//         void OnDisposed() override { points.clear(); }
//     public:
//         std::vector<qv::Vec3> points;
//     };
//     auto& query = Zelmo::Pool<PathQuery>::Create();   // an idle instance, or a new one
//     query.Dispose();                                  // back to the pool; a second Dispose does nothing
//
// The pool of each class lives for the process and owns its instances; a user holds one from Create until
// its Dispose, and must not touch it afterwards.
#include <functional>

namespace Zelmo {

class PoolItem {
public:
    virtual ~PoolItem() = default;

    /// Returns the instance to its pool; nothing happens when it is already there.
    virtual void Dispose();

    bool IsDisposed() const { return isDisposed; }
    /// The number its pool gave it when it was made: 0, 1, 2, ... per pool.
    float InstanceId() const { return instanceID; }
    /// How many times it has been returned.
    float DisposeCounter() const { return disposeCounter; }

protected:
    virtual void OnDisposed() = 0;

private:
    template <class T>
    friend class Pool;

    bool isDisposed = false;
    float instanceID = 0;
    float disposeCounter = 0;
    std::function<void(PoolItem&)> _disposeAction;
};

/// Declared for pools that accept items of any class; nothing implements it.
class IPool {
public:
    virtual ~IPool() = default;
    virtual float lastID() const = 0;
    virtual void Add(PoolItem& item) = 0;
};

}  // namespace Zelmo
