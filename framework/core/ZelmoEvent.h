#pragma once
// Event identities: static objects of an event catalogue, dispatched through a context's controller tree.
//
//     struct LevelEvents {
//         static inline const Zelmo::ZelmoEvent<> Loaded;
//         static inline const Zelmo::ZelmoEvent<int> Completed = Zelmo::ZelmoEvent<int>().CrossContext();
//     };
//     AddListener(LevelEvents::Completed, {this, &WinController::OnCompleted});   // void OnCompleted(int)
//     DispatchEvent(LevelEvents::Completed, 3);
//
// Every event object takes a fresh identity (`Hash`) from a process-wide counter when it is constructed, so
// two events never share a listener list, whatever their payload types. Copies keep the identity.
#include <typeinfo>

namespace Zelmo {

class IEvent {
public:
    virtual ~IEvent() = default;
    virtual int Hash() const = 0;
};

class ZelmoEventBase : public IEvent {
public:
    int Hash() const override { return _hash; }
    bool IsCrossContext() const { return _isCrossContext; }
    /// The payload type: void for a parameterless event.
    virtual const std::type_info& PayloadType() const = 0;

protected:
    ZelmoEventBase();
    bool _isCrossContext = false;

private:
    int _hash;
};

template <class T = void>
class ZelmoEvent : public ZelmoEventBase {
public:
    /// Marks the event to reach every context of the tree; returns the same event.
    ZelmoEvent& CrossContext() & {
        _isCrossContext = true;
        return *this;
    }
    ZelmoEvent&& CrossContext() && {
        _isCrossContext = true;
        return static_cast<ZelmoEvent&&>(*this);
    }
    const std::type_info& PayloadType() const override { return typeid(T); }
};

}  // namespace Zelmo
