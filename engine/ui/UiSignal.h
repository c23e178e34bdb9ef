#pragma once
// A small signal for the interface's components (click, value changed, drag).
//
//     button.onClick.Subscribe(owner, [this] { Buy(); });
//     int id = list.onValueChanged.Subscribe([](Vec2 p) { ... });  list.onValueChanged.Unsubscribe(id);
//
// Lifetime: a listener subscribed with an owner is skipped, and dropped, once its owner is freed. A listener may
// unsubscribe itself or others, clear the signal, or destroy the widget in mid-call: listeners removed during a
// call are not called after their removal, and listeners added during a call wait for the next one.
#include "engine/scene/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace qv::ui {

template <class... A>
class UiSignal {
public:
    using Fn = std::function<void(A...)>;

    int Subscribe(Fn fn) { return Add(std::move(fn), nullptr); }
    int Subscribe(const Object& owner, Fn fn) { return Add(std::move(fn), &owner); }
    void Unsubscribe(int id) {
        for (auto& l : *_listeners)
            if (l.id == id) l.removed = true;
        Compact();
    }
    void Clear() {
        for (auto& l : *_listeners) l.removed = true;
        Compact();
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& l : *_listeners) n += !l.removed && (!l.hasOwner || l.owner);
        return n;
    }
    /// Calls every live listener in subscription order.
    void Emit(A... args) {
        auto keep = _listeners;  // survives the signal's owner being freed in mid-call
        ++_depth;
        size_t n = keep->size();
        for (size_t i = 0; i < n && i < keep->size(); ++i) {
            auto& l = (*keep)[i];
            if (l.removed || (l.hasOwner && !l.owner)) continue;
            Fn fn = l.fn;  // the listener may clear the signal, which would free the function it runs
            fn(args...);
        }
        --_depth;
        if (keep == _listeners) Compact();
    }

private:
    struct Listener {
        int id;
        Fn fn;
        bool hasOwner;
        Handle<Object> owner;
        bool removed = false;
    };
    int Add(Fn fn, const Object* owner) {
        _listeners->push_back({++_nextId, std::move(fn), owner != nullptr, Handle<Object>(const_cast<Object*>(owner))});
        return _nextId;
    }
    void Compact() {
        if (_depth > 0) return;
        std::erase_if(*_listeners, [](const Listener& l) { return l.removed || (l.hasOwner && !l.owner); });
    }
    std::shared_ptr<std::vector<Listener>> _listeners = std::make_shared<std::vector<Listener>>();
    int _nextId = 0;
    int _depth = 0;
};

}  // namespace qv::ui
