#pragma once
// The analytics the game reports design, progression and resource events to. Fire and forget: nothing answers.
//
//     analytics.Progression(ProgressionStatus::Complete, "005", "", -1);
//     analytics.Design("No_ads_clicked", 0);
//     analytics.Resource(ResourceFlow::Source, "Gems", 50, "Core", "LevelReward");
#include <string>

namespace qv::platform {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Design(std::string eventId, float value) = 0;
    /// `level` is the game's level text ("005"); `score` -1 when there is none.
    virtual void Progression(ProgressionStatus status, std::string level, std::string subLevel, int score) = 0;
    virtual void Resource(ResourceFlow flow, std::string currency, float amount, std::string itemType,
                          std::string itemId) = 0;
};

}  // namespace qv::platform
