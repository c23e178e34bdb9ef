#include "platform/LocalAttribution.h"

namespace qv::platform {

void LocalAttribution::TrackEvent(std::string eventToken) {
    // Event tokens name the account's events; they are configuration, not secrets.
    _log.Write("attribution", "TrackEvent", Json(Json::ObjectType{{"event", Json(eventToken)}}));
}

void LocalAttribution::SetDeviceToken(std::string token) {
    _hasDeviceToken = !token.empty();
    _log.Write("attribution", "SetDeviceToken", Json(Json::ObjectType{{"given", Json(_hasDeviceToken)}}));
}

}  // namespace qv::platform
