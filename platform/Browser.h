#pragma once
// The system's web browser: opens a page outside the game.
//
//     browser.OpenUrl("https://quillavex.app/legal");   // the settings popup's legal notice
//
// Contract: fire and forget, nothing comes back to the game. A device without a browser to hand the page to
// logs the request and does nothing else.
#include <string>

namespace qv::platform {

class Browser {
public:
    virtual ~Browser() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace qv::platform
