/*
 * Packs a parameterless event with a null value and the function that unpacks it for a bus.
 */
#include "framework/core/IEventDispatcher.h"

namespace Zelmo {

void IEventDispatcher::DispatchEvent(const ZelmoEvent<>& event) {
    EventDelivery d{&event, nullptr, &ReceivePlain};
    Dispatch(d);
}

void IEventDispatcher::ReceivePlain(EventBus& bus, const EventDelivery& d) {
    bus.ReceiveEvent(static_cast<const ZelmoEvent<>&>(*d.Event));
}

}  // namespace Zelmo
