#pragma once
// The tournament's life cycle and the kinds of its participants. Saved as their numbers.
#include "engine/serialization/Record.h"

namespace Game {

/// Inactive: none has ever started. Active: one runs. Completed: its time is up and the result waits to be
/// claimed. Cooldown: the result was claimed and the next one waits for the cooldown to end.
QV_ENUM(TournamentState, Inactive, Active, Completed, Cooldown);

/// The player, and three kinds of bot: a passive one only reaches its daily quota at the day's end; the two
/// active kinds also catch up with the player during the day, until they fall behind a day's target.
QV_ENUM(TournamentParticipantType, Player, BotPassive, BotLowActive, BotHighActive);

}  // namespace Game
