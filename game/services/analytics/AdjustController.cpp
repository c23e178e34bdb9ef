/*
 * Turns two game signals into attribution events: a completed level is looked up in a fixed
 * milestone table and its token is sent if there is one, while a no-ads purchase sends its own
 * token. Nothing is remembered between calls, so completing a milestone level again sends its
 * token again.
 */
#include "game/services/analytics/AdjustController.h"

#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

#include <array>
#include <utility>

namespace Game {

AdjustController::AdjustController(GameModel& model, qv::platform::Attribution& attribution)
    : _model(model), _attribution(attribution) {
    AddListener(LevelEvents::Completed, {this, &AdjustController::OnLevelCompleted});
    AddListener(GameEvents::NoAdsPurchased, {this, &AdjustController::OnNoAdsPurchased});
}

std::optional<std::string_view> AdjustController::MilestoneToken(int32_t levelNumber) {
    // The array size is written out, so adding a milestone means raising the 10 as well.
    static constexpr std::array<std::pair<int32_t, const char*>, 10> kMilestones{{
        {4, TokenLevel_5}, {9, TokenLevel_10}, {24, TokenLevel_25}, {39, TokenLevel_40}, {74, TokenLevel_75},
        {99, TokenLevel_100}, {199, TokenLevel_200}, {299, TokenLevel_300}, {399, TokenLevel_400}, {499, TokenLevel_500},
    }};
    // Exact match only: 9 gives TokenLevel_10, while 10 gives nothing.
    for (const auto& [level, token] : kMilestones)
        if (level == levelNumber) return token;
    return std::nullopt;
}

void AdjustController::OnLevelCompleted() {
    // The model must still hold the completed level's number when the signal arrives; if it had
    // already moved on, finishing number 4 would be looked up as 5 and send nothing.
    if (auto token = MilestoneToken(_model.LevelNumber())) TrackEvent(*token);
}

}  // namespace Game
