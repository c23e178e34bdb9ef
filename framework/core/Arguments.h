#pragma once
// Explicit leading constructor arguments for a resolution.
//
//     auto& gate = CreateController<GateController>(Arguments{gateView, 3});   // GateController(GateView&, int, ...)
//
// An lvalue argument is passed by reference (the object itself); an rvalue is copied and lives as long as
// the Arguments. Each argument fills the parameter at its position when that parameter's type is the
// argument's own type or one of its base classes; parameters after the last argument are resolved.
#include "framework/core/TypeProbe.h"

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Zelmo {

class Argument {
public:
    template <class A>
        requires(!std::is_same_v<std::remove_cvref_t<A>, Argument>)
    Argument(A&& value) {  // NOLINT: implicit by design, so that Arguments{a, b} reads naturally
        using V = std::remove_cvref_t<A>;
        if constexpr (std::is_lvalue_reference_v<A>) {
            _object = const_cast<void*>(static_cast<const void*>(std::addressof(value)));
        } else {
            auto stored = std::make_shared<V>(std::forward<A>(value));
            _object = stored.get();
            _storage = std::move(stored);
        }
        _type = &typeid(V);
        _raise = &RaisePointer<V>;
    }

    const std::type_info& Type() const { return *_type; }
    /// The argument as a U, or null when U is neither its type nor a base of it.
    template <class U>
    U* As() const {
        return ProbeAs<U>(_raise, _object);
    }

private:
    void* _object = nullptr;
    std::shared_ptr<void> _storage;
    const std::type_info* _type = nullptr;
    RaiseFunction _raise = nullptr;
};

class Arguments {
public:
    Arguments() = default;
    Arguments(std::initializer_list<Argument> arguments) : _items(arguments) {}
    template <class... A>
        requires(sizeof...(A) > 0)
    static Arguments Of(A&&... values) {
        Arguments result;
        (result._items.emplace_back(std::forward<A>(values)), ...);
        return result;
    }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    const Argument& operator[](size_t i) const { return _items.at(i); }

private:
    std::vector<Argument> _items;
};

}  // namespace Zelmo
