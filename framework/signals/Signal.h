#pragma once
// Signals: lists of callbacks called in the order they were added.
//
//     Zelmo::Signal<int> GemsIncreased;                             // a model's public field
//     GemsIncreased.AddListener({this, &HudController::OnGems});     // typed listener
//     GemsIncreased.AddListener({this, &HudController::Blink});      // parameterless listener on a typed signal
//     GemsIncreased.AddOnce({this, &TutorialController::OnFirstGems});
//     GemsIncreased.Invoke(25);     // OnGems(25), OnFirstGems(25) (then removed), Blink()
//
// Rules:
// - Adding an equal callback again does nothing: the first registration keeps its place and its one-shot flag.
// - Signal<T> holds two lists: typed listeners, always called first, then parameterless ones.
// - A listener may add, remove or clear listeners during Invoke. One added is called later in the same
//   invoke; one removed is not called again, and removing never makes the walk skip the listener after it.
//   Clear ends the walk (both lists of a typed signal).
// - A listener whose target has died is dropped instead of called (see Callback.h).
// - Exceptions from a listener propagate out of Invoke; the signal stays consistent.
// - Main thread only. Invoke allocates nothing.
#include "framework/signals/Callback.h"
#include "framework/signals/ISignal.h"
#include "framework/signals/SignalListener.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_set>
#include <vector>

namespace Zelmo {

namespace detail {

/// An ordered listener list that tolerates changes while it is walked.
template <class... Args>
class ListenerList {
public:
    bool Add(const Callback<Args...>& action, bool once) {
        if (!action || _dictionary.contains(action)) return false;
        _dictionary.insert(action);
        _listeners.push_back({action, once, false});
        return true;
    }

    bool Remove(const Callback<Args...>& action) {
        auto found = _dictionary.find(action);
        if (found == _dictionary.end()) return false;
        _dictionary.erase(found);
        for (auto& record : _listeners) {
            if (!record.Removed && record.Action == action) {
                record.Removed = true;
                // A record may be the one running: it is disposed when the walk is over.
                if (_walking == 0) record.Dispose();
                break;
            }
        }
        ++_removed;
        Compact();
        return true;
    }

    bool Has(const Callback<Args...>& action) const { return _dictionary.contains(action); }

    void Clear() {
        _dictionary.clear();
        ++_epoch;
        if (_walking > 0) {
            for (auto& record : _listeners) record.Removed = true;
            _removed = _listeners.size();
        } else {
            _listeners.clear();
            _removed = 0;
        }
    }

    size_t Count() const { return _dictionary.size(); }

    /// Calls every live listener; returns false when a listener cleared the list.
    bool Invoke(const Args&... args) {
        const uint64_t epoch = _epoch;
        Walking guard(*this);
        // The length is read again before every step, so listeners added during the walk are reached.
        for (size_t i = 0; i < _listeners.size(); ++i) {
            // A deque keeps its elements in place when listeners are appended during the call.
            SignalListener<Args...>& record = _listeners[i];
            if (record.Removed) continue;
            if (!record.Action.IsAlive()) {
                Remove(Callback<Args...>(record.Action));
                continue;
            }
            record.Action.Call(args...);
            if (_epoch != epoch) return false;
            if (!record.Removed && record.Once) Remove(Callback<Args...>(record.Action));
        }
        return true;
    }

private:
    struct Walking {
        explicit Walking(ListenerList& list) : list(list) { ++list._walking; }
        ~Walking() {
            --list._walking;
            list.Compact();
        }
        ListenerList& list;
    };

    void Compact() {
        if (_walking > 0 || _removed == 0) return;
        std::erase_if(_listeners, [](const SignalListener<Args...>& r) { return r.Removed; });
        _removed = 0;
        if (_listeners.empty()) _listeners.shrink_to_fit();
    }

    std::deque<SignalListener<Args...>> _listeners;
    std::unordered_set<Callback<Args...>, CallbackHash<Args...>> _dictionary;
    int _walking = 0;
    size_t _removed = 0;
    uint64_t _epoch = 0;
};

}  // namespace detail

template <class T = void>
class Signal;

/// A signal without payload.
template <>
class Signal<void> : public ISignal {
public:
    using Action = Callback<>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() override = default;

    void AddListener(const Action& action, bool once = false) { _listeners.Add(action, once); }
    void AddOnce(const Action& action) { AddListener(action, true); }
    void RemoveListener(const Action& action) { _listeners.Remove(action); }
    bool Has(const Action& action) const { return _listeners.Has(action); }
    void Invoke() { _listeners.Invoke(); }
    void Clear() override { _listeners.Clear(); }
    /// Empties the signal, which stays usable.
    virtual void Dispose() { Clear(); }
    size_t ListenerCount() const { return _listeners.Count(); }

private:
    detail::ListenerList<> _listeners;
};

/// A signal with one payload value; it also takes parameterless listeners, called after the typed ones.
template <class T>
class Signal : public Signal<void> {
public:
    using TypedAction = Callback<T>;
    using Signal<void>::AddListener;
    using Signal<void>::AddOnce;
    using Signal<void>::RemoveListener;
    using Signal<void>::Has;

    void AddListener(const TypedAction& action, bool once = false) { _typed.Add(action, once); }
    void AddOnce(const TypedAction& action) { AddListener(action, true); }
    void RemoveListener(const TypedAction& action) { _typed.Remove(action); }
    bool Has(const TypedAction& action) const { return _typed.Has(action); }

    void Invoke(const T& value) {
        if (!_typed.Invoke(value)) return;  // a listener cleared the signal
        Signal<void>::Invoke();
    }
    void Clear() override {
        Signal<void>::Clear();
        _typed.Clear();
    }
    size_t ListenerCount() const { return Signal<void>::ListenerCount() + _typed.Count(); }

private:
    detail::ListenerList<T> _typed;
};

}  // namespace Zelmo
