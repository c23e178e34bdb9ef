#pragma once
// Attribution on this machine: every event becomes one line of the services log and goes no further. The
// device token is recorded as given, never its value.
#include "platform/Attribution.h"
#include "platform/ServiceLog.h"

namespace qv::platform {

class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(ServiceLog& log) : _log(log) {}
    void TrackEvent(std::string eventToken) override;
    void SetDeviceToken(std::string token) override;
    bool HasDeviceToken() const { return _hasDeviceToken; }

private:
    ServiceLog& _log;
    bool _hasDeviceToken = false;
};

}  // namespace qv::platform
