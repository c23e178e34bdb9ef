#pragma once
// One participant of the tournament: the player or a bot, with its stars and, for a bot, its daily quota.
// Saved as {"Name": "...", "Stars": 7, "Type": 2, "MaxStarsPerDay": 10, "StarsOnDayStart": 3}.
//
//     TournamentParticipantModel bot(TournamentParticipantType::BotLowActive, "TournamentBot03", 3, 10);
//     bot.CanGetStarsToday();   // its gain since creation is not yet its quota
#include "engine/serialization/Json.h"
#include "game/foundation/datatypes/TournamentEnums.h"

#include <cstdint>
#include <string>

namespace Game {

struct TournamentParticipantModel {
    /// The player's own name, or a bot's name as a text id of the localisation table.
    std::string Name;
    int32_t Stars = 0;
    TournamentParticipantType Type = TournamentParticipantType::Player;
    /// A bot's daily quota; 0 for the player.
    int32_t MaxStarsPerDay = 0;
    /// A bot's stars at its creation; 0 for the player. Nothing moves it afterwards.
    int32_t StarsOnDayStart = 0;

    TournamentParticipantModel() = default;
    TournamentParticipantModel(TournamentParticipantType type, std::string name, int32_t stars, int32_t maxStarsPerDay)
        : Name(std::move(name)), Stars(stars), Type(type), MaxStarsPerDay(maxStarsPerDay), StarsOnDayStart(stars) {}

    bool IsActiveBot() const {
        return Type == TournamentParticipantType::BotLowActive || Type == TournamentParticipantType::BotHighActive;
    }
    /// The gain since creation differs from the quota: a bot that went past it keeps qualifying.
    bool CanGetStarsToday() const { return Stars - StarsOnDayStart != MaxStarsPerDay; }
    bool IsPlayer() const { return Type == TournamentParticipantType::Player; }
    /// The target of every day change and of the end: the starting stars plus one quota.
    int32_t DayTarget() const;

    qv::Json ToSaveJson() const;
    /// Throws qv::RecordError naming the member that does not fit.
    static TournamentParticipantModel FromSaveJson(const qv::Json& json);
};

}  // namespace Game
