/*
 * Packs the arguments of each call into a JSON object with named fields and writes it under
 * "analytics". No state is kept between calls, so their order does not matter, and numbers pass
 * through unchanged: a score of -1 is logged as -1.
 */
#include "platform/LocalAnalytics.h"

namespace qv::platform {

namespace {
const char* StatusName(ProgressionStatus status) {
    // Without a default case, compilers that check enum switches can point out an enumerator with
    // no name here. The return after the switch covers values outside the enum.
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    return "Unknown";
}
}  // namespace

void LocalAnalytics::Design(std::string eventId, float value) {
    _log.Write("analytics", "Design", Json(Json::ObjectType{{"event", Json(eventId)}, {"value", Json(value)}}));
}

void LocalAnalytics::Progression(ProgressionStatus status, std::string level, std::string subLevel, int score) {
    _log.Write("analytics", "Progression",
               Json(Json::ObjectType{{"status", Json(StatusName(status))},
                                     {"level", Json(level)},
                                     {"subLevel", Json(subLevel)},
                                     {"score", Json(score)}}));
}

void LocalAnalytics::Resource(ResourceFlow flow, std::string currency, float amount, std::string itemType,
                              std::string itemId) {
    // Any flow other than Source is written as "Sink".
    _log.Write("analytics", "Resource",
               Json(Json::ObjectType{{"flow", Json(flow == ResourceFlow::Source ? "Source" : "Sink")},
                                     {"currency", Json(currency)},
                                     {"amount", Json(amount)},
                                     {"itemType", Json(itemType)},
                                     {"itemId", Json(itemId)}}));
}

}  // namespace qv::platform
