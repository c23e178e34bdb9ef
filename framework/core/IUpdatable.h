#pragma once
// What a controller implements to be called by its context's frame walks (see ContextBase.h).
//
//     class ScrollController : public Zelmo::Controller, public Zelmo::IUpdatable {
//         void Update(float deltaTime) override { ... }   // scaled seconds, at most the context's MaxDeltaTime
//     };
// IsActive comes from Controller through the shared virtual base.

namespace Zelmo {

class IActivatable {
public:
    virtual ~IActivatable() = default;
    virtual bool IsActive() const = 0;
};

class IUpdatable : public virtual IActivatable {
public:
    /// Once a frame; `deltaTime` in seconds.
    virtual void Update(float deltaTime) = 0;
};

class ILateUpdatable : public virtual IActivatable {
public:
    /// Once a frame after every Update; `deltaTime` in seconds.
    virtual void UpdateLate(float deltaTime) = 0;
};

class IFixedUpdatable : public virtual IActivatable {
public:
    /// Once a physics step.
    virtual void UpdateFixed() = 0;
};

}  // namespace Zelmo
