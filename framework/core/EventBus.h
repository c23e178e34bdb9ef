/*
 * Listeners live in signals keyed by event hash, each stored as an ISignal beside the payload type
 * it was created with. Adding a listener creates the signal on first use; removing and receiving
 * only look it up, so an event without listeners costs no entry. Typed lookups check the payload
 * type before casting back. Running walks are counted, so a listener can call RemoveAllEvents
 * without destroying the signal that is calling it.
 */
#pragma once
// A controller's own listeners, one signal per event identity.
#include "framework/core/ZelmoEvent.h"
#include "framework/signals/Signal.h"

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <unordered_map>
#include <vector>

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
        // Passing false means that removing from an unknown event adds no entry to the map.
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
        if (auto* s = Find<void>(event)) {
            // s is a raw pointer, and a listener may drop its entry during Invoke; the guard makes
            // RemoveAllEvents park the signal instead of freeing it.
            Receiving guard(*this);
            s->Invoke();
        }
    }
    template <class T>
        requires(!std::is_void_v<T>)
    void ReceiveEvent(const ZelmoEvent<T>& event, const T& value) {
        if (auto* s = Find<T>(event)) {
            Receiving guard(*this);
            s->Invoke(value);
        }
    }

    /// Clears every signal, then forgets them. A signal that is being invoked lives until its walk ends.
    void RemoveAllEvents() {
        for (auto& [hash, entry] : _signals) entry.Signal->Clear();
        // During a walk the owners move to _retired, and a listener added afterwards goes into a
        // fresh signal. With no walk running, the clear below releases them directly.
        if (_receiving > 0)
            for (auto& [hash, entry] : _signals) _retired.push_back(std::move(entry.Signal));
        _signals.clear();
    }

    bool HasSignal(int hash) const { return _signals.contains(hash); }
    ISignal* GetSignal(int hash) const {
        auto found = _signals.find(hash);
        return found == _signals.end() ? nullptr : found->second.Signal.get();
    }

private:
    struct Receiving {
        explicit Receiving(EventBus& bus) : bus(bus) { ++bus._receiving; }
        ~Receiving() {
            // Walks can nest: an inner one ending takes the count from 2 to 1 and frees nothing,
            // while the outermost reaches 0 and releases the retired signals.
            if (--bus._receiving == 0) bus._retired.clear();
        }
        EventBus& bus;
    };

    template <class T>
    Zelmo::Signal<T>* Find(const ZelmoEventBase& event) {
        auto found = _signals.find(event.Hash());
        if (found == _signals.end()) return nullptr;
        CheckPayload<T>(event, found->second);
        return static_cast<Zelmo::Signal<T>*>(found->second.Signal.get());
    }

    // The entry parameter is deduced because Entry is declared further down.
    template <class T>
    static void CheckPayload(const ZelmoEventBase& event, const auto& entry) {
        // Equal addresses settle the common case; one type may have several type_info objects
        // across shared libraries, so differing addresses still need the comparison by value.
        if (entry.Payload != &typeid(T) && *entry.Payload != typeid(T))
            throw std::logic_error("event " + std::to_string(event.Hash()) + " used with two payload types");
    }

    struct Entry {
        std::shared_ptr<ISignal> Signal;
        // Set once at creation; the static casts from ISignal are valid only for this type.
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
        CheckPayload<T>(event, found->second);
        return std::static_pointer_cast<Zelmo::Signal<T>>(found->second.Signal);
    }

    std::unordered_map<int, Entry> _signals;
    std::vector<std::shared_ptr<ISignal>> _retired;
    int _receiving = 0;
};

}  // namespace Zelmo
