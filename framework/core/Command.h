#pragma once
// Commands: short-lived objects built by injection that run one piece of work and are disposed after it.
//
//     class GrantGemsCommand : public Zelmo::Command<int> {
//     public:
//         GrantGemsCommand(int& amount, PlayerState& player) : _amount(amount), _player(player) {}
//         int OnCommandRun() override { return _player.AddGems(_amount); }
//     };
//     context.BindCommand<GrantGemsCommand>();                         // a new object on every request
//     int total = RunCommand<GrantGemsCommand, int>(Arguments{100});   // from a controller
//
// A command lives from CreateCommand until its run ends: OnInitialized runs first, OnDispose after the
// work, and the context is forgotten then. A run that fails leaves the command undisposed.
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "framework/core/Arguments.h"
#include "framework/core/IEventDispatcher.h"
#include "framework/core/MvcContainer.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Zelmo {

class ContextBase;

class AbstractCommand {
public:
    virtual ~AbstractCommand() = default;

    /// The context's container; fails once the command has been disposed.
    MvcContainer& Container() const;
    ContextBase* Context() const { return _context; }

    virtual void Dispose() {
        OnDispose();
        _context = nullptr;
    }

    void DispatchEvent(const ZelmoEvent<>& event);
    template <class T>
        requires(!std::is_void_v<T>)
    void DispatchEvent(const ZelmoEvent<T>& event, const std::type_identity_t<T>& value) {
        Dispatcher().DispatchEvent(event, value);
    }
    /// Starts a routine on the context's scene object, untracked.
    qv::RoutineHandle StartRoutine(qv::Routine routine);
    void StopRoutine(qv::RoutineHandle& routine) { routine.Stop(); }

    template <class T>
    std::shared_ptr<T> CreateCommand(const Arguments& parameters = {});
    template <class T, class TResult>
    qv::Task<TResult> RunCommandAsync(Arguments parameters = {});

    /// Sets the context and runs OnInitialized; CreateCommand calls it.
    void InitializeCommand(ContextBase& context) {
        _context = &context;
        OnInitialized();
    }

protected:
    virtual void OnInitialized() {}
    virtual void OnDispose() {}

private:
    IEventDispatcher& Dispatcher() const;
    ContextBase* _context = nullptr;
};

template <class T = void>
class Command : public AbstractCommand {
public:
    /// Runs the work, then disposes; returns its result.
    T Run() {
        T result = OnCommandRun();
        Dispose();
        return result;
    }

protected:
    virtual T OnCommandRun() = 0;
};

template <>
class Command<void> : public AbstractCommand {
public:
    void Run() {
        OnCommandRun();
        Dispose();
    }

protected:
    virtual void OnCommandRun() = 0;
};

template <class T = void>
class AsyncCommand : public AbstractCommand {
public:
    /// Take `self` from CreateCommand: it keeps the command alive while the task runs.
    static qv::Task<T> RunAsync(std::shared_ptr<AsyncCommand> self) {
        T result = co_await self->OnCommandRunAsync();
        self->Dispose();
        co_return result;
    }

protected:
    virtual qv::Task<T> OnCommandRunAsync() = 0;
};

template <>
class AsyncCommand<void> : public AbstractCommand {
public:
    static qv::Task<void> RunAsync(std::shared_ptr<AsyncCommand> self) {
        co_await self->OnCommandRunAsync();
        self->Dispose();
    }

protected:
    virtual qv::Task<void> OnCommandRunAsync() = 0;
};

namespace detail {
ContextBase& RequireContext(ContextBase* context, const char* what);
MvcContainer& ContainerOf(ContextBase& context);
}  // namespace detail

/// Resolves a command and initialises it for `context`.
template <class T>
std::shared_ptr<T> CreateCommandIn(ContextBase& context, const Arguments& parameters) {
    static_assert(std::is_base_of_v<AbstractCommand, T>, "commands derive from AbstractCommand");
    MvcContainer& container = detail::ContainerOf(context);
    ResolvedInstance r = parameters.empty() ? container.GetInstance(typeid(T)) : container.GetInstance(typeid(T), parameters);
    std::shared_ptr<T> command(r.Object, static_cast<T*>(r.Object.get()));
    command->InitializeCommand(context);
    return command;
}

template <class T>
std::shared_ptr<T> AbstractCommand::CreateCommand(const Arguments& parameters) {
    return CreateCommandIn<T>(detail::RequireContext(_context, "create commands"), parameters);
}

template <class T, class TResult>
qv::Task<TResult> AbstractCommand::RunCommandAsync(Arguments parameters) {
    auto command = CreateCommand<T>(parameters);
    if constexpr (std::is_void_v<TResult>) co_await AsyncCommand<void>::RunAsync(std::move(command));
    else co_return co_await AsyncCommand<TResult>::RunAsync(std::move(command));
}

}  // namespace Zelmo
