#pragma once
// The saved progress of one monster type in the collection. Saved members, in this order: "_type", "State",
// "GoodCounter", "BadCounter", "BonusCounter", "GymCounter", "LastTeamLevel", "LastBossTeamLevel",
// "BossCounter", "UnlockProgress", "IsOffered"; enumerations by number.
#include "engine/serialization/Json.h"
#include "game/foundation/datatypes/MonsterEnums.h"

#include <cstdint>

namespace Game {

class MonsterProgressData {
public:
    explicit MonsterProgressData(MonsterType type) : _type(type) {}

    MonsterType Type() const { return _type; }

    MonsterProgressState State = MonsterProgressState::Locked;
    /// Times picked for the squad, a regular enemy team, as a companion, for a gym enemy team.
    int32_t GoodCounter = 0;
    int32_t BadCounter = 0;
    int32_t BonusCounter = 0;
    int32_t GymCounter = 0;
    /// The last level numbers whose squad, or whose regular enemy team, held it.
    int32_t LastTeamLevel = 0;
    int32_t LastBossTeamLevel = 0;
    /// Times picked as a boss level's monster.
    int32_t BossCounter = 0;
    /// 0 to 1.
    float UnlockProgress = 0;
    /// Already shown in a monsters offer.
    bool IsOffered = false;

    /// Every member but the type.
    void CopyFrom(const MonsterProgressData& other);
    /// Brings what an edited save may hold back into range: negative counters and levels to 0, the unlock's
    /// progress into 0..1 (not a number: 0). Logs each change; answers whether there was one.
    bool ClampToValidRange();

    qv::Json ToSaveJson() const;
    /// Throws qv::RecordError naming the member. A "_type" with no member reads as Unknown, which no queue holds.
    static MonsterProgressData FromSaveJson(const qv::Json& json);

private:
    MonsterType _type;
};

}  // namespace Game
