/*
 * Gathers log messages through a sink into a mutex-guarded queue, which each Update empties into
 * the view; in the editor the sink ignores them. An error among them also opens the console.
 */
#include "game/devtools/DebugConsoleController.h"

#include "game/foundation/core/App.h"

namespace Game {

DebugConsoleController::DebugConsoleController(DebugConsoleView& view) : _view(view) {
    _view.CloseClicked().AddListener({this, &DebugConsoleController::OnClose});
    _view.ClearClicked().AddListener({this, &DebugConsoleController::OnClear});
    // Held weakly, so the sink does not keep the queue alive and does nothing once it is gone.
    std::weak_ptr<Queue> queue = _queue;
    _sink = qv::Log::AddSink([queue](qv::LogLevel level, std::string_view text) {
        if (App::IsEditor()) return;
        if (auto q = queue.lock()) {
            std::lock_guard lock(q->mutex);
            q->messages.push_back({level, std::string(text)});
        }
    });
}

DebugConsoleController::~DebugConsoleController() { Unsubscribe(); }

void DebugConsoleController::OnDispose() { Unsubscribe(); }

void DebugConsoleController::Unsubscribe() {
    // Zero marks no sink, so the destructor may follow OnDispose.
    if (_sink == 0) return;
    qv::Log::RemoveSink(_sink);
    _sink = 0;
}

void DebugConsoleController::Update(float) { Drain(); }

void DebugConsoleController::Drain() {
    std::vector<Message> messages;
    {
        // Swapping under the lock lets the view work unlocked; a message logged meanwhile waits
        // for the next Drain.
        std::lock_guard lock(_queue->mutex);
        messages.swap(_queue->messages);
    }
    bool error = false;
    for (const Message& message : messages) {
        _view.AddMessage(message.text);
        _view.AddMessage("\n");
        error = error || message.level == qv::LogLevel::Error;
    }
    if (error) _view.Show();
}

}  // namespace Game
