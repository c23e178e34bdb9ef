#pragma once
// Hands pages to the desktop's browser through SDL when the game has a real window. With no display (the
// playtest, tests, an offscreen picture) there is nobody to show a page to: the request is only logged.
// Every request is one line of services.log either way.
//
// Lifetime: holds the log by reference; the services own both.
#include "platform/Browser.h"
#include "platform/ServiceLog.h"

namespace qv::platform {

class SystemBrowser final : public Browser {
public:
    explicit SystemBrowser(ServiceLog& log) : _log(log) {}

    void OpenUrl(const std::string& url) override;
    /// Whether a page would reach a browser now: SDL's video runs on a real display.
    static bool HasBrowser();

private:
    ServiceLog& _log;
};

}  // namespace qv::platform
