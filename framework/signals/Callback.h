#pragma once
// A callback: a target object and a member function, or a lambda with an owner.
//
//     Zelmo::Callback<int> a{this, &HudController::OnGems};     // member: equal to any {this, &OnGems}
//     Zelmo::Callback<int> b{this, [this](int n) { ... }};       // lambda: owned by `this`
//
// Identity: two member callbacks are equal when they name the same function of the same object. Two lambda
// callbacks are equal when they have the same owner, the same lambda type (the same lambda expression) and the
// same captured values, so lambdas made in a loop, each capturing its own item, are separate listeners. Captures
// that cannot be compared byte by byte (strings, padding) make every subscription its own listener; copies of
// one callback stay equal. A lambda never equals a member callback.
//
// Lifetime: a callback goes dead with its target. Targets that are scene objects (qv::Object) are followed
// through a checked handle, targets derived from Zelmo::Lifetime through their token; any other target must
// outlive its subscriptions. A dead callback is never called: signals drop it when they reach it.
#include "engine/scene/Object.h"
#include "framework/signals/Lifetime.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Zelmo {

namespace detail {

/// One address per instantiation: the identity of a member-pointer type or of a lambda type.
template <class... K>
struct KindTag {
    static constexpr char id = 0;
};

/// The class a member function belongs to: callbacks store their target as that class, so that
/// {derived, &Base::F} and {base, &Base::F} are one callback.
template <class M>
struct MemberClass;
template <class R, class K, class... A>
struct MemberClass<R (K::*)(A...)> {
    using type = K;
};
template <class R, class K, class... A>
struct MemberClass<R (K::*)(A...) const> {
    using type = const K;
};
template <class R, class K, class... A>
struct MemberClass<R (K::*)(A...) noexcept> {
    using type = K;
};
template <class R, class K, class... A>
struct MemberClass<R (K::*)(A...) const noexcept> {
    using type = const K;
};

/// How a callback follows its target's life.
class TargetLife {
public:
    TargetLife() = default;
    template <class C>
    explicit TargetLife(C* target) {
        if constexpr (std::is_base_of_v<qv::Object, C>) {
            if (target) {
                const qv::Object* o = target;
                _slot = o->Slot();
                _generation = o->Generation();
                _kind = Kind::Object;
            }
        } else if constexpr (std::is_base_of_v<Lifetime, C>) {
            if (target) {
                _token = static_cast<const Lifetime*>(target)->LifeToken();
                _kind = Kind::Token;
            }
        }
    }
    bool IsAlive() const {
        switch (_kind) {
            case Kind::Object: return qv::detail::ResolveSlot(_slot, _generation) != nullptr;
            case Kind::Token: return !_token.expired();
            case Kind::Plain: return true;
        }
        return true;
    }

private:
    enum class Kind : unsigned char { Plain, Object, Token };
    std::weak_ptr<const void> _token;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
    Kind _kind = Kind::Plain;
};

}  // namespace detail

template <class... Args>
class Callback {
public:
    Callback() = default;

    /// A member function of `target`: {this, &Class::Method}.
    template <class C, class M>
        requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, C&, const Args&...>
    Callback(C* target, M method)
        : _target(const_cast<void*>(static_cast<const void*>(static_cast<typename detail::MemberClass<M>::type*>(target)))),
          _kind(&detail::KindTag<M>::id),
          _life(target),
          _invoke(&InvokeMember<typename detail::MemberClass<M>::type, M>) {
        static_assert(sizeof(M) <= sizeof(_method), "member function pointer larger than expected");
        std::memcpy(_method, &method, sizeof(M));
    }

    /// A lambda or function object owned by `owner`; it goes dead with the owner.
    template <class O, class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>) &&
                std::is_invocable_v<std::decay_t<F>&, const Args&...>
    Callback(O* owner, F&& function)
        : _target(const_cast<void*>(static_cast<const void*>(owner))),
          _kind(&detail::KindTag<std::decay_t<F>>::id),
          _life(owner),
          _function(std::make_shared<std::decay_t<F>>(std::forward<F>(function))),
          _sameState(&SameState<std::decay_t<F>>),
          _stateHash(StateHash<std::decay_t<F>>(_function.get())),
          _invoke(&InvokeFunction<std::decay_t<F>>) {}

    explicit operator bool() const { return _invoke != nullptr; }
    bool IsAlive() const { return _invoke && _life.IsAlive(); }
    const void* Target() const { return _target; }

    /// Calls it; a dead or empty callback does nothing.
    void operator()(const Args&... args) const {
        if (IsAlive()) _invoke(*this, args...);
    }
    /// Calls a callback known to be alive.
    void Call(const Args&... args) const { _invoke(*this, args...); }

    bool operator==(const Callback& o) const {
        return _target == o._target && _kind == o._kind && std::memcmp(_method, o._method, sizeof(_method)) == 0 &&
               (!_sameState || _sameState(_function.get(), o._function.get()));
    }

    size_t Hash() const {
        size_t h = std::hash<const void*>()(_target) * 31 + std::hash<const void*>()(_kind);
        size_t m = 0;
        std::memcpy(&m, _method, sizeof(m));
        return h ^ (m * 0x9E3779B97F4A7C15ull) ^ _stateHash;
    }

private:
    template <class C, class M>
    static void InvokeMember(const Callback& self, const Args&... args) {
        M method;
        std::memcpy(&method, self._method, sizeof(M));
        (static_cast<C*>(self._target)->*method)(args...);
    }
    /// Lambdas of one expression are one listener when they hold the same captures (only one kind of F reaches
    /// here, since the kinds already matched).
    template <class F>
    static bool SameState(const void* a, const void* b) {
        if constexpr (std::is_empty_v<F>) return true;
        else if constexpr (std::has_unique_object_representations_v<F>) return a == b || std::memcmp(a, b, sizeof(F)) == 0;
        else return a == b;
    }
    template <class F>
    static size_t StateHash(const void* state) {
        if constexpr (std::is_empty_v<F>) return 0;
        else if constexpr (std::has_unique_object_representations_v<F>)
            return std::hash<std::string_view>()(std::string_view(static_cast<const char*>(state), sizeof(F)));
        else return std::hash<const void*>()(state);
    }
    template <class F>
    static void InvokeFunction(const Callback& self, const Args&... args) {
        (*static_cast<F*>(self._function.get()))(args...);
    }

    void* _target = nullptr;
    const void* _kind = nullptr;
    alignas(std::max_align_t) unsigned char _method[2 * sizeof(void*)] = {};
    detail::TargetLife _life;
    std::shared_ptr<void> _function;
    bool (*_sameState)(const void*, const void*) = nullptr;  // lambdas only
    size_t _stateHash = 0;
    void (*_invoke)(const Callback&, const Args&...) = nullptr;
};

template <class... Args>
struct CallbackHash {
    size_t operator()(const Callback<Args...>& c) const { return c.Hash(); }
};

}  // namespace Zelmo
