#pragma once
// Network reachability: whether the device can reach the internet now. Read it when needed; it is not cached.
namespace qv::platform {

class Network {
public:
    virtual ~Network() = default;
    virtual bool IsReachable() const = 0;
};

}  // namespace qv::platform
