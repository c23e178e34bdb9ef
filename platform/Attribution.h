#pragma once
// The attribution service the game tracks milestone events with, by the account's event tokens.
//
//     attribution.TrackEvent("abc123");
//     attribution.SetDeviceToken(pushToken);   // logged as given, never written out
#include <string>

namespace qv::platform {

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void TrackEvent(std::string eventToken) = 0;
    virtual void SetDeviceToken(std::string token) = 0;
};

}  // namespace qv::platform
