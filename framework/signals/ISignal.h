#pragma once

namespace Zelmo {

/// The payload-independent face of any signal; event buses keep their signals through it.
class ISignal {
public:
    virtual ~ISignal() = default;
    virtual void Clear() = 0;
};

}  // namespace Zelmo
