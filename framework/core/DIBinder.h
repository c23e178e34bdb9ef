#pragma once
// The chainable options of a binding: container.Bind<Hud>().AsSingle().NonLazy().
#include "framework/core/IBindInfo.h"

namespace Zelmo {

class IInstanceBinder {
public:
    virtual ~IInstanceBinder() = default;
    /// Makes the binding visible to every other context's container once this one locks.
    virtual IInstanceBinder& CrossContext() = 0;
};

class IBinder : public IInstanceBinder {
public:
    virtual IBinder& AsSingle() = 0;
    virtual IBinder& AsMultiply() = 0;
    virtual IBinder& Lazy() = 0;
    virtual IBinder& NonLazy() = 0;
    virtual IBinder& ForAnyHolders() = 0;
    virtual IBinder& ForUniqueHolder() = 0;
};

/// Wraps one binding record; copies refer to the same record.
class DIBinder final : public IBinder {
public:
    explicit DIBinder(IBindInfo& info) : _info(&info) {}
    DIBinder(const DIBinder&) = default;

    DIBinder& AsSingle() override;
    DIBinder& AsMultiply() override;
    DIBinder& Lazy() override;
    DIBinder& NonLazy() override;
    DIBinder& ForAnyHolders() override;
    /// Fails with "Cross-context binding can't be unique." on a cross-context binding.
    DIBinder& ForUniqueHolder() override;
    /// Fails with "Unique binding can't be cross-context." on a unique binding.
    DIBinder& CrossContext() override;

    IBindInfo& Info() const { return *_info; }

private:
    IBindInfo* _info;
};

}  // namespace Zelmo
