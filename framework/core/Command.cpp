/*
 * Joins commands to their context: work a command asks of its context passes one null check, which
 * throws once Dispose has cleared the pointer.
 */
#include "framework/core/Command.h"

#include "framework/core/ContextBase.h"

namespace Zelmo {

ContextBase& detail::RequireContext(ContextBase* context, const char* what) {
    if (!context) throw std::logic_error(std::string("a command without a context cannot ") + what);
    return *context;
}

// Command.h only forward-declares ContextBase, so CreateCommandIn reaches the container through
// this function instead of calling the context itself.
MvcContainer& detail::ContainerOf(ContextBase& context) { return context.Container(); }

MvcContainer& AbstractCommand::Container() const { return detail::RequireContext(_context, "reach the container").Container(); }

IEventDispatcher& AbstractCommand::Dispatcher() const { return detail::RequireContext(_context, "dispatch events"); }

void AbstractCommand::DispatchEvent(const ZelmoEvent<>& event) { Dispatcher().DispatchEvent(event); }

qv::RoutineHandle AbstractCommand::StartRoutine(qv::Routine routine) {
    return detail::RequireContext(_context, "start routines").Owner().StartRoutine(std::move(routine));
}

}  // namespace Zelmo
