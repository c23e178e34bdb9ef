#pragma once
// One day of the daily gifts' row: its look for claimed, today's and later days, its gems and its label.
//
//     item.SetState(DailyGiftsItemState::Active);     // only the active look shows
//     item.SetRewards(120, formatter);                // "120"
//
// Lifetime: its parts are followed by checked handles.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/formatters/NumberFormatter.h"
#include "game/features/dailygifts/DailyGiftsItemState.h"

#include <cstdint>
#include <string>

namespace Game {

class DailyGiftsItemView : public qv::Component {
public:
    struct Parts {
        qv::GameObject* ActiveState = nullptr;
        qv::GameObject* ClaimedState = nullptr;
        qv::GameObject* LockedState = nullptr;
        qv::ui::Text* RewardsText = nullptr;
        qv::ui::Text* DayText = nullptr;
    };
    void SetParts(const Parts& parts);

    void SetRewards(int64_t amount, const Zelmo::LongFormatter& formatter);
    /// Shows the object of `state` and hides the other two.
    void SetState(DailyGiftsItemState state);
    void SetDayText(const std::string& text);

    DailyGiftsItemState State() const { return _state; }
    std::string RewardsText() const;
    std::string DayText() const;

private:
    qv::Handle<qv::GameObject> _activeState, _claimedState, _lockedState;
    qv::Handle<qv::ui::Text> _rewardsText, _dayText;
    DailyGiftsItemState _state = DailyGiftsItemState::Locked;
};

}  // namespace Game
