#pragma once
// Collects every message of the app's log into the console, and pops the console up on an error.
//
//     context.BindFromHierarchy<DebugConsoleView>();
//     context.BindController<DebugConsoleController>();   // listens from construction until disposed
//
// The log may be written on any thread: messages wait in a queue, whole, and reach the view in the order
// they were logged at the next frame. An error appends its message and a line break and shows the console;
// anything else appends its message and leaves the console as it is. In the authoring editor, where the
// terminal shows the log, nothing is collected.
#include "engine/core/Log.h"
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/devtools/DebugConsoleView.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Game {

class DebugConsoleController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    explicit DebugConsoleController(DebugConsoleView& view);
    ~DebugConsoleController() override;

    void Update(float deltaTime) override;
    /// Moves what the log queued to the view now (the frame does it too).
    void Drain();

protected:
    void OnDispose() override;

private:
    struct Message {
        qv::LogLevel level;
        std::string text;
    };
    /// Shared with the log's sink, which may outlive a frame of this controller on another thread.
    struct Queue {
        std::mutex mutex;
        std::vector<Message> messages;
    };
    void Unsubscribe();
    void OnClose() { _view.Hide(); }
    void OnClear() { _view.ClearText(); }

    DebugConsoleView& _view;
    std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
    int _sink = 0;
};

}  // namespace Game
