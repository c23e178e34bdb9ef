/*
 * Sorts a failed task's error by rethrowing the stored pointer, the only way to reach its type:
 * cancellation stays silent, anything else is logged.
 */
#include "engine/routines/Task.h"

#include "engine/core/Log.h"

namespace qv::detail {

void LogUnobservedTaskError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCanceled&) {
        // Cancelled on purpose: nothing went wrong.
    } catch (const std::exception& e) {
        Log::Error("task ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("task ended by an unknown exception");
    }
}

}  // namespace qv::detail
