#pragma once
// The dependency container: service types mapped to bindings, with constructor injection.
//
//     MvcContainer container;
//     container.Bind<ILevelsService, LevelsService>();        // built on first request, by injection
//     container.BindInstance(settings);                        // an existing object, under its run-time type
//     container.Bind<HudController>().ForUniqueHolder();
//     container.Initialize();                                  // locked: only resolution from here on
//     auto& levels = container.GetInstance<ILevelsService>();  // LevelsService(LevelSettings&, ...)
//
// Constructor injection needs no list of dependencies: construction tries the class's constructor with one
// more placeholder argument until it compiles, and each placeholder converts to `T&` by resolving T. Braces
// make the dependencies resolve left to right. Parameters are references to services (a `const T&` resolves T);
// a class has one public constructor. Explicit leading arguments are described in Arguments.h.
//
// Lifetime: the container owns the single objects it built and keeps every multiple-instance object it handed
// to a constructor until it is disposed. Objects of instance bindings belong to their owners. Disposing
// drops the bindings, which frees what only the container held.
#include "framework/core/Arguments.h"
#include "framework/core/BindInfo.h"
#include "framework/core/DIBinder.h"
#include "framework/core/IBindInfo.h"
#include "framework/core/TypeName.h"
#include "framework/core/ZelmoException.h"

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Zelmo {

class DIContainer;

namespace detail {

/// Stands for one constructor parameter while the arity is probed; converts to any reference but T's own.
template <class T>
struct ProbeSlot {
    template <class U>
        requires(!std::is_same_v<std::remove_cv_t<U>, T>)
    operator U&() const;
};

template <class T, size_t... I>
constexpr bool BraceConstructible(std::index_sequence<I...>) {
    return requires { T{(static_cast<void>(I), ProbeSlot<T>{})...}; };
}

/// Parameters a constructor may have; a class with more does not compile as a binding.
inline constexpr size_t kMaxInjectedParameters = 16;

template <class T, size_t N = 0>
constexpr size_t ConstructorArity() {
    if constexpr (BraceConstructible<T>(std::make_index_sequence<N>{})) return N;
    else if constexpr (N < kMaxInjectedParameters) return ConstructorArity<T, N + 1>();
    else return kMaxInjectedParameters + 1;
}

}  // namespace detail

/// Whether the container can build T: one public constructor of injectable parameters.
template <class T>
concept Injectable = !std::is_abstract_v<T> && detail::ConstructorArity<T>() <= detail::kMaxInjectedParameters;

class DIContainer {
public:
    DIContainer() = default;
    DIContainer(const DIContainer&) = delete;
    DIContainer& operator=(const DIContainer&) = delete;
    virtual ~DIContainer() = default;

    // --- binding (fails once locked, and for a service type bound twice) ---

    template <class T>
    DIBinder Bind() {
        return Bind<T, T>();
    }
    template <class TService, class TImpl>
        requires std::is_base_of_v<TService, TImpl>
    DIBinder Bind() {
        static_assert(Injectable<TImpl>, "the implementation needs one public constructor of injectable references");
        return Register(std::make_unique<BindInfoFactory<TService, TImpl>>(
            *this, [this] { return MakeResolved<TService, TImpl>(Construct<TImpl>(nullptr)); },
            [this](const Arguments& a) { return MakeResolved<TService, TImpl>(Construct<TImpl>(&a)); }));
    }
    /// A type binding over the caller's creation functions; `createWith` serves requests with arguments.
    template <class T>
    DIBinder Bind(std::function<std::shared_ptr<T>()> create,
                  std::function<std::shared_ptr<T>(const Arguments&)> createWith = {}) {
        typename BindInfoFactory<T, T>::CreateWith with;
        if (createWith)
            with = [createWith](const Arguments& a) { return MakeResolved<T, T>(createWith(a)); };
        return Register(std::make_unique<BindInfoFactory<T, T>>(
            *this, [create = std::move(create)] { return MakeResolved<T, T>(create()); }, std::move(with)));
    }

    /// Binds an existing object under its own run-time type.
    template <class T>
    DIBinder BindInstance(T& object) {
        auto u = UntypedInstance::Of(object);
        return Register(std::make_unique<BindInfoInstance<T>>(*this, *u.Type, *u.Type, u.Object, u.AsController));
    }
    /// Binds an existing object under TService.
    template <class TService, class TImpl>
        requires std::is_base_of_v<TService, TImpl>
    DIBinder BindInstance(TImpl& object) {
        Controller* asController = nullptr;
        if constexpr (std::is_base_of_v<Controller, TImpl>) asController = &object;
        TService* service = &object;
        return Register(std::make_unique<BindInfoInstance<TService, TImpl>>(*this, typeid(TService), typeid(TImpl),
                                                                           service, asController));
    }
    void BindUntypedInstance(const UntypedInstance& object);

    // --- resolution ---

    template <class T>
    T& GetInstance() {
        return Keep<T>(GetInstance(typeid(T)));
    }
    template <class T>
    T& GetInstance(const Arguments& parameters) {
        return Keep<T>(GetInstance(typeid(T), parameters));
    }
    /// Resolves with the unique check; the result owns multiple-instance objects.
    ResolvedInstance GetInstance(const std::type_info& type);
    ResolvedInstance GetInstance(const std::type_info& type, const Arguments& parameters);

    template <class T>
    bool HasBinding() const {
        return HasBinding(typeid(T));
    }
    virtual bool HasBinding(const std::type_info& type) const;
    /// The record for a type; fails with "No bindings for {0}".
    virtual IBindInfo& GetBindInfo(const std::type_info& type) const;

    /// This container's own records whose implementation type is T or derives from it, in registration order.
    template <class T>
    std::vector<IBindInfo*> GetBindingsOfBase() const {
        std::vector<IBindInfo*> out;
        for (auto& record : _order)
            if (ProbeDerives<T>(record->ImplementationRaiser())) out.push_back(record.get());
        return out;
    }

    /// The implementation types of this container's own bindings whose direct base is T, in registration order.
    /// Only classes that declare their direct base (ZELMO_DIRECT_BASE, TypeProbe.h) can be found.
    template <class T>
    std::vector<const std::type_info*> GetTypesOfBase() const {
        std::vector<const std::type_info*> out;
        for (auto& record : _order)
            if (const std::type_info* base = record->ImplementationDirectBase(); base && *base == typeid(T))
                out.push_back(&record->ImplementationType());
        return out;
    }

    /// Frees the unique binding held by `object`, found by the object's run-time type.
    template <class T>
    void ReleaseInstance(const T& object) {
        ReleaseInstance(typeid(object));
    }
    void ReleaseInstance(const std::type_info& runtimeType);

    /// Builds T by injection, `arguments` (may be null) filling the leading parameters.
    template <class T>
    std::shared_ptr<T> Construct(const Arguments* arguments);

    // --- lifecycle ---

    bool IsInitialized() const { return _isInitialized; }
    virtual void Initialize();
    virtual void Dispose();

protected:
    DIBinder Register(std::unique_ptr<IBindInfo> record);
    IBindInfo* FindOwn(const std::type_info& type) const;
    const std::vector<std::unique_ptr<IBindInfo>>& OwnBindings() const { return _order; }
    void CheckUnique(IBindInfo& record);

private:
    friend bool detail::IsContainerLocked(const DIContainer& container);

    template <class T>
    T& Keep(ResolvedInstance resolved) {
        T* object = static_cast<T*>(resolved.Object.get());
        // A multiple-instance object given out by reference lives as long as the container.
        if (resolved.Object.use_count() == 1) _transients.push_back(std::move(resolved.Object));
        return *object;
    }

    std::unordered_map<std::type_index, IBindInfo*> _bindings;
    std::vector<std::unique_ptr<IBindInfo>> _order;
    std::unordered_set<IBindInfo*> _lockedBindings;
    std::vector<std::shared_ptr<void>> _transients;
    bool _isInitialized = false;
};

namespace detail {

/// Fills one constructor parameter: an explicit argument at its position, or a resolution.
template <class T>
struct InjectSlot {
    DIContainer* container;
    const Arguments* arguments;
    size_t index;

    template <class U>
        requires(!std::is_same_v<std::remove_cv_t<U>, T>)
    operator U&() const {
        if (arguments && index < arguments->size()) {
            const Argument& argument = (*arguments)[index];
            if (U* fitting = argument.As<U>()) return *fitting;
            throw ZelmoException(*container, fmt::format("Can't create {} controller with argument of type {}.",
                                                         FullTypeName<T>(), FullTypeName(argument.Type())));
        }
        return container->GetInstance<std::remove_cv_t<U>>();
    }
};

}  // namespace detail

template <class T>
std::shared_ptr<T> DIContainer::Construct(const Arguments* arguments) {
    constexpr size_t arity = detail::ConstructorArity<T>();
    static_assert(arity <= detail::kMaxInjectedParameters, "no injectable public constructor");
    if (arguments && arguments->size() > arity)
        throw ZelmoException(*this,
                             fmt::format("Can't create {} controller with {} arguments.", FullTypeName<T>(), arguments->size()));
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return std::shared_ptr<T>(new T{detail::InjectSlot<T>{this, arguments, I}...});
    }(std::make_index_sequence<arity>{});
}

}  // namespace Zelmo
