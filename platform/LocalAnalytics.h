#pragma once
// Analytics on this machine: every event becomes one line of the services log and goes no further.
#include "platform/Analytics.h"
#include "platform/ServiceLog.h"

namespace qv::platform {

class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(ServiceLog& log) : _log(log) {}
    void Design(std::string eventId, float value) override;
    void Progression(ProgressionStatus status, std::string level, std::string subLevel, int score) override;
    void Resource(ResourceFlow flow, std::string currency, float amount, std::string itemType,
                  std::string itemId) override;

private:
    ServiceLog& _log;
};

}  // namespace qv::platform
