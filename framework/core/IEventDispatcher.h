#pragma once
// What services that are not controllers dispatch through; the context implements it.
#include "framework/core/ZelmoEvent.h"

#include <type_traits>

namespace Zelmo {

class EventBus;

/// One event on its way through a tree, its payload type erased.
struct EventDelivery {
    const ZelmoEventBase* Event = nullptr;
    const void* Value = nullptr;
    void (*Receive)(EventBus& bus, const EventDelivery& delivery) = nullptr;
};

class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;

    void DispatchEvent(const ZelmoEvent<>& event);
    template <class T>
        requires(!std::is_void_v<T>)
    void DispatchEvent(const ZelmoEvent<T>& event, const std::type_identity_t<T>& value) {
        EventDelivery d{&event, &value, &ReceiveTyped<T>};
        Dispatch(d);
    }

    /// Runs the dispatch walk synchronously: every listener has run when it returns.
    virtual void Dispatch(const EventDelivery& delivery) = 0;

private:
    template <class T>
    static void ReceiveTyped(EventBus& bus, const EventDelivery& d);
    static void ReceivePlain(EventBus& bus, const EventDelivery& d);
};

}  // namespace Zelmo

#include "framework/core/EventBus.h"

namespace Zelmo {

template <class T>
void IEventDispatcher::ReceiveTyped(EventBus& bus, const EventDelivery& d) {
    bus.ReceiveEvent<T>(static_cast<const ZelmoEvent<T>&>(*d.Event), *static_cast<const T*>(d.Value));
}

}  // namespace Zelmo
