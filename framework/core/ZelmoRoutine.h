#pragma once
#include "engine/routines/Routine.h"

#include <memory>

namespace Zelmo {

/// The handle of a routine a controller started; the controller tracks it until it ends or is stopped.
class ZelmoRoutine {
public:
    ZelmoRoutine();
    int Id() const { return _id; }
    /// The routine itself while it is tracked; the running wrapper keeps its own reference, so dropping
    /// this one never frees a frame that is running.
    const std::shared_ptr<qv::Routine>& Enumerator() const { return _enumerator; }
    /// The engine's handle of the running routine; empty once it ended or was stopped.
    const qv::RoutineHandle& EngineHandle() const { return _engineHandle; }
    bool IsFinished() const { return _isFinished; }
    /// Forgets the routine and the engine's handle and marks it finished; does not stop a running routine.
    void Dispose() {
        _enumerator.reset();
        _engineHandle = {};
        _isFinished = true;
    }
    /// Ids start at 0; ResetIds() restarts them for a fresh game in the same process.
    static void ResetIds();

private:
    friend class Controller;
    int _id;
    std::shared_ptr<qv::Routine> _enumerator;
    qv::RoutineHandle _engineHandle;
    bool _isFinished = false;
};

}  // namespace Zelmo
