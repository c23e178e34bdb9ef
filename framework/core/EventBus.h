#pragma once
// A controller's own listeners, one signal per event identity.
#include "framework/core/ZelmoEvent.h"
#include "framework/signals/Signal.h"

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <unordered_map>

namespace Zelmo {

class EventBus {
public:
    void AddListener(const ZelmoEvent<>& event, const Callback<>& action) { GetSignal<void>(event, true)->AddListener(action); }
    template <class T>
        requires(!std::is_void_v<T>)
    void AddListener(const ZelmoEvent<T>& event, const Callback<T>& action) {
        GetSignal<T>(event, true)->AddListener(action);
    }
    /// A parameterless listener on a typed event: called without the value, after the typed listeners.
    template <class T>
        requires(!std::is_void_v<T>)
    void AddListener(const ZelmoEvent<T>& event, const Callback<>& action) {
        GetSignal<T>(event, true)->AddListener(action);
    }

    void RemoveListener(const ZelmoEvent<>& event, const Callback<>& action) {
        if (auto s = GetSignal<void>(event, false)) s->RemoveListener(action);
    }
    template <class T>
        requires(!std::is_void_v<T>)
    void RemoveListener(const ZelmoEvent<T>& event, const Callback<T>& action) {
        if (auto s = GetSignal<T>(event, false)) s->RemoveListener(action);
    }
    template <class T>
        requires(!std::is_void_v<T>)
    void RemoveListener(const ZelmoEvent<T>& event, const Callback<>& action) {
        if (auto s = GetSignal<T>(event, false)) s->RemoveListener(action);
    }

    void ReceiveEvent(const ZelmoEvent<>& event) {
        // Held while it runs: a listener may clear this bus.
        if (auto s = GetSignal<void>(event, false)) s->Invoke();
    }
    template <class T>
        requires(!std::is_void_v<T>)
    void ReceiveEvent(const ZelmoEvent<T>& event, const T& value) {
        if (auto s = GetSignal<T>(event, false)) s->Invoke(value);
    }

    /// Clears every signal, then forgets them.
    void RemoveAllEvents() {
        for (auto& [hash, entry] : _signals) entry.Signal->Clear();
        _signals.clear();
    }

    bool HasSignal(int hash) const { return _signals.contains(hash); }
    ISignal* GetSignal(int hash) const {
        auto found = _signals.find(hash);
        return found == _signals.end() ? nullptr : found->second.Signal.get();
    }

private:
    struct Entry {
        std::shared_ptr<ISignal> Signal;
        const std::type_info* Payload;
    };

    template <class T>
    std::shared_ptr<Zelmo::Signal<T>> GetSignal(const ZelmoEventBase& event, bool create) {
        auto found = _signals.find(event.Hash());
        if (found == _signals.end()) {
            if (!create) return nullptr;
            auto signal = std::make_shared<Zelmo::Signal<T>>();
            _signals.emplace(event.Hash(), Entry{signal, &typeid(T)});
            return signal;
        }
        if (*found->second.Payload != typeid(T))
            throw std::logic_error("event " + std::to_string(event.Hash()) + " used with two payload types");
        return std::static_pointer_cast<Zelmo::Signal<T>>(found->second.Signal);
    }

    std::unordered_map<int, Entry> _signals;
};

}  // namespace Zelmo
