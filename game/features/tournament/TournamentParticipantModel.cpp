/*
 * Turns one participant into its saved JSON object and back, and works out a bot's star target.
 */
#include "game/features/tournament/TournamentParticipantModel.h"

#include "game/foundation/storage/SaveJson.h"

#include <algorithm>

namespace Game {

int32_t TournamentParticipantModel::DayTarget() const {
    // 3 starting stars and a quota of 10 give 13. The sum is made in 64 bits and then clamped, so
    // a huge saved value stops at INT32_MAX instead of overflowing.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{StarsOnDayStart} + MaxStarsPerDay, INT32_MIN, INT32_MAX));
}

qv::Json TournamentParticipantModel::ToSaveJson() const {
    qv::Json::ObjectType members;
    members.emplace_back("Name", Name);
    members.emplace_back("Stars", Stars);
    members.emplace_back("Type", SaveJson::Enum(Type));
    members.emplace_back("MaxStarsPerDay", MaxStarsPerDay);
    members.emplace_back("StarsOnDayStart", StarsOnDayStart);
    return qv::Json(std::move(members));
}

// Errors are not caught here, nor by TournamentModelData::FromSaveJson(), so one participant that
// does not fit ends the reading of the whole tournament.
TournamentParticipantModel TournamentParticipantModel::FromSaveJson(const qv::Json& json) {
    const qv::Json& object = SaveJson::RequireObject(json, "TournamentParticipantModel");
    TournamentParticipantModel participant;
    SaveJson::Read(object, "Name", participant.Name);
    SaveJson::Read(object, "Stars", participant.Stars);
    SaveJson::ReadEnum(object, "Type", participant.Type);
    SaveJson::Read(object, "MaxStarsPerDay", participant.MaxStarsPerDay);
    SaveJson::Read(object, "StarsOnDayStart", participant.StarsOnDayStart);
    return participant;
}

}  // namespace Game
