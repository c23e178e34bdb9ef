#pragma once
#include "framework/pooling/PoolItem.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Zelmo {

/// The process-wide pool of one PoolItem class: last returned, first handed out.
template <class T>
class Pool {
    static_assert(std::is_base_of_v<PoolItem, T> && std::is_default_constructible_v<T>,
                  "pooled classes derive from PoolItem and can be made without arguments");

public:
    static Pool& Instance() {
        static Pool pool;
        return pool;
    }

    /// An idle instance, or a new one when none is idle; it is not disposed.
    static T& Create() {
        Pool& pool = Instance();
        T* item;
        if (!pool._pool.empty()) {
            item = pool._pool.back();
            pool._pool.pop_back();
        } else {
            item = &pool.GetInstance();
        }
        item->isDisposed = false;
        return *item;
    }

    /// Makes new instances until at least `amount` are idle.
    static void Fill(int amount) {
        Pool& pool = Instance();
        while (static_cast<int>(pool._pool.size()) < amount) {
            T& item = pool.GetInstance();
            item.isDisposed = true;  // idle instances are disposed: a Dispose of one must not push it twice
            pool._pool.push_back(&item);
        }
    }

    size_t IdleCount() const { return _pool.size(); }
    /// The number the next new instance gets.
    float NextId() const { return id; }

private:
    Pool() = default;

    T& GetInstance() {
        auto item = std::make_unique<T>();
        item->_disposeAction = [this](PoolItem& returned) { _pool.push_back(static_cast<T*>(&returned)); };
        item->instanceID = id;
        id += 1;
        T& ref = *item;
        _owned.push_back(std::move(item));
        return ref;
    }

    std::vector<T*> _pool;
    std::vector<std::unique_ptr<T>> _owned;
    float id = 0;
};

}  // namespace Zelmo
