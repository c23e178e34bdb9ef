#pragma once
// Remote values on this machine: the `remote` map of services.json, else the registered default. Each
// registered name becomes the override key `remote.NAME`, so `service remote.InGameAds 2` changes it.
//
// Lifetime: unregisters its override keys on destruction; `overrides` must outlive it.
#include "engine/core/ServiceOverrides.h"
#include "platform/RemoteConfig.h"
#include "platform/ServiceLog.h"

#include <map>
#include <optional>

namespace qv::platform {

class LocalRemoteConfig final : public RemoteConfig {
public:
    LocalRemoteConfig(ServiceLog& log, ServiceOverrides& overrides, std::map<std::string, int> configured);
    ~LocalRemoteConfig() override;
    LocalRemoteConfig(const LocalRemoteConfig&) = delete;
    LocalRemoteConfig& operator=(const LocalRemoteConfig&) = delete;

    void Register(std::string name, int defaultValue) override;
    int Value(std::string_view name) const override;

private:
    struct Entry {
        int defaultValue = 0;
        std::optional<int> set;
    };
    ServiceLog& _log;
    ServiceOverrides& _overrides;
    std::map<std::string, int> _configured;
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace qv::platform
