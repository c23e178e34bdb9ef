#pragma once
// Binding records of the dependency container (see DIContainer.h).
#include "framework/core/Arguments.h"
#include "framework/core/TypeProbe.h"

#include <memory>
#include <typeinfo>

namespace Zelmo {

class Controller;

/// What a binding yields: the object, seen as its service type, and the same object as a controller when it is one.
/// `Object` owns the object for factory bindings and is a non-owning alias for instance bindings.
struct ResolvedInstance {
    std::shared_ptr<void> Object;
    Controller* AsController = nullptr;
};

class IBindInfo {
public:
    virtual ~IBindInfo() = default;
    virtual ResolvedInstance GetInstance() = 0;
    virtual ResolvedInstance GetInstance(const Arguments& parameters) = 0;
    virtual void SetSingleton(bool value) = 0;
    virtual void SetLazy(bool value) = 0;
    virtual void SetUnique(bool value) = 0;
    virtual void CrossContext() = 0;
    virtual const std::type_info& ServiceType() const = 0;
    virtual const std::type_info& ImplementationType() const = 0;
    virtual bool IsSingleton() const = 0;
    virtual bool IsUnique() const = 0;
    virtual bool IsLazy() const = 0;
    virtual bool IsCrossContext() const = 0;
    /// Throws a null pointer of the implementation type: lets the container test base classes (TypeProbe.h).
    virtual RaiseFunction ImplementationRaiser() const = 0;
    /// The implementation type's direct base as it declares it (ZELMO_DIRECT_BASE), or null.
    virtual const std::type_info* ImplementationDirectBase() const = 0;
};

}  // namespace Zelmo
