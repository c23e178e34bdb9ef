#pragma once
// Tracks the attribution milestones: the no-ads purchase, and completing the levels 5, 10, 25, 40, 75, 100,
// 200, 300, 400 and 500 (level numbers 4, 9, ... counted from 0 as saved).
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "platform/Attribution.h"

#include <optional>
#include <string_view>

namespace Game {

class AdjustController final : public Zelmo::Controller {
public:
    // The attribution account's event tokens.
    static constexpr const char* TokenNoAds = "qvna01";
    static constexpr const char* TokenLevel_5 = "qvl005";
    static constexpr const char* TokenLevel_10 = "qvl010";
    static constexpr const char* TokenLevel_25 = "qvl025";
    static constexpr const char* TokenLevel_40 = "qvl040";
    static constexpr const char* TokenLevel_75 = "qvl075";
    static constexpr const char* TokenLevel_100 = "qvl100";
    static constexpr const char* TokenLevel_200 = "qvl200";
    static constexpr const char* TokenLevel_300 = "qvl300";
    static constexpr const char* TokenLevel_400 = "qvl400";
    static constexpr const char* TokenLevel_500 = "qvl500";

    AdjustController(GameModel& model, qv::platform::Attribution& attribution);

    /// The milestone token of a completed level number, if it is one.
    static std::optional<std::string_view> MilestoneToken(int32_t levelNumber);

private:
    void OnLevelCompleted();
    void OnNoAdsPurchased() { TrackEvent(TokenNoAds); }
    void TrackEvent(std::string_view token) { _attribution.TrackEvent(std::string(token)); }

    GameModel& _model;
    qv::platform::Attribution& _attribution;
};

}  // namespace Game
