#pragma once
// The kinds of binding record: type bindings built by a creation function, and bindings of existing objects.
#include "framework/core/IBindInfo.h"
#include "framework/core/TypeName.h"

#include "engine/core/Log.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Zelmo {

class DIContainer;

namespace detail {
bool IsContainerLocked(const DIContainer& container);
}

class BindInfoBase : public IBindInfo {
public:
    BindInfoBase(DIContainer& container, const std::type_info& service, const std::type_info& implementation)
        : _container(container), _serviceType(service), _implementationType(implementation) {}

    void CrossContext() override { _isCrossContext = true; }
    const std::type_info& ServiceType() const override { return _serviceType; }
    const std::type_info& ImplementationType() const override { return _implementationType; }
    bool IsSingleton() const override { return _isSingleton; }
    bool IsUnique() const override { return _isUnique && _isSingleton; }
    bool IsLazy() const override { return _isLazy; }
    bool IsCrossContext() const override { return _isCrossContext; }
    void SetSingleton(bool value) override {
        if (CanChange()) _isSingleton = value;
    }
    void SetLazy(bool value) override {
        if (CanChange()) _isLazy = value;
    }
    void SetUnique(bool value) override {
        if (CanChange()) _isUnique = value;
    }

protected:
    bool CanChange() const {
        if (!detail::IsContainerLocked(_container)) return true;
        qv::Log::Warning("You can't change any settings in BindInfo when DIContainer is locked.");
        return false;
    }

    DIContainer& _container;
    const std::type_info& _serviceType;
    const std::type_info& _implementationType;
    bool _isSingleton = true;
    bool _isLazy = false;
    bool _isCrossContext = false;
    bool _isUnique = false;
};

/// Makes a ResolvedInstance of a new object, seen as TService.
template <class TService, class TImpl>
ResolvedInstance MakeResolved(std::shared_ptr<TImpl> object) {
    ResolvedInstance r;
    if constexpr (std::is_base_of_v<Controller, TImpl>) r.AsController = object.get();
    TService* service = object.get();
    r.Object = std::shared_ptr<void>(std::move(object), static_cast<void*>(service));
    return r;
}

/// A type binding: objects made by a creation function, once (single) or on every request (multiple).
template <class TService, class TImpl = TService>
class BindInfoFactory final : public BindInfoBase {
public:
    using Create = std::function<ResolvedInstance()>;
    using CreateWith = std::function<ResolvedInstance(const Arguments&)>;

    BindInfoFactory(DIContainer& container, Create factoryA, CreateWith factoryB)
        : BindInfoBase(container, typeid(TService), typeid(TImpl)),
          _factoryA(std::move(factoryA)),
          _factoryB(std::move(factoryB)) {
        _isLazy = true;
    }

    ResolvedInstance GetInstance() override {
        if (!_isSingleton) return _factoryA();
        if (!_instance.Object) _instance = _factoryA();
        return _instance;
    }
    /// Always a new object, never stored: explicit arguments make it a different object.
    ResolvedInstance GetInstance(const Arguments& parameters) override {
        if (!_factoryB)
            throw std::logic_error("Binding of " + FullTypeName<TService>() +
                                   " was made from a creation function that takes no arguments.");
        return _factoryB(parameters);
    }
    RaiseFunction ImplementationRaiser() const override { return &RaisePointer<TImpl>; }
    const std::type_info* ImplementationDirectBase() const override { return DirectBaseOf<TImpl>(); }

private:
    Create _factoryA;
    CreateWith _factoryB;
    ResolvedInstance _instance;
};

/// A binding of an existing object, which always stays single and is never created lazily.
class BindInfoUntyped : public BindInfoBase {
public:
    BindInfoUntyped(DIContainer& container, const std::type_info& service, const std::type_info& implementation,
                    void* object, Controller* asController, RaiseFunction raise,
                    const std::type_info* directBase = nullptr)
        : BindInfoBase(container, service, implementation), _raise(raise), _directBase(directBase) {
        _instance.Object = std::shared_ptr<void>(std::shared_ptr<void>(), object);
        _instance.AsController = asController;
    }

    ResolvedInstance GetInstance() override { return _instance; }
    ResolvedInstance GetInstance(const Arguments&) override {
        throw std::logic_error("Can't create untyped instance with parameters.");
    }
    void SetSingleton(bool value) override {
        if (!value) qv::Log::Warning("You can't use multiply instances for service type {}.", FullTypeName(_serviceType));
    }
    void SetLazy(bool value) override {
        if (!value) qv::Log::Warning("Service with type {} is always initialized.", FullTypeName(_serviceType));
    }
    RaiseFunction ImplementationRaiser() const override { return _raise; }
    const std::type_info* ImplementationDirectBase() const override { return _directBase; }

private:
    ResolvedInstance _instance;
    RaiseFunction _raise;
    const std::type_info* _directBase;
};

/// An object to bind under its own run-time type, its type recorded where it was still known.
struct UntypedInstance {
    void* Object = nullptr;  // the most-derived object
    const std::type_info* Type = nullptr;
    Controller* AsController = nullptr;
    RaiseFunction Raise = nullptr;
    /// Known only when the object is exactly a T.
    const std::type_info* DirectBase = nullptr;

    template <class T>
    static UntypedInstance Of(T& object) {
        UntypedInstance u;
        u.Type = &typeid(object);
        if constexpr (std::is_polymorphic_v<T>) u.Object = dynamic_cast<void*>(&object);
        else u.Object = &object;
        if constexpr (std::is_base_of_v<Controller, T>) u.AsController = &object;
        u.Raise = &RaisePointer<T>;  // probes raise it with a null object only
        if (*u.Type == typeid(T)) u.DirectBase = DirectBaseOf<T>();
        return u;
    }
};

/// BindInstance<T>: the object under its run-time type. BindInstance<TService, TImpl>: under TService.
template <class TService, class TImpl = TService>
class BindInfoInstance final : public BindInfoUntyped {
public:
    BindInfoInstance(DIContainer& container, const std::type_info& service, const std::type_info& implementation,
                     void* object, Controller* asController)
        : BindInfoUntyped(container, service, implementation, object, asController, &RaisePointer<TImpl>,
                          implementation == typeid(TImpl) ? DirectBaseOf<TImpl>() : nullptr) {}
};

}  // namespace Zelmo
