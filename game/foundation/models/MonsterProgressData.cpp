/*
 * Copies, repairs and serializes the progress of one monster type. On a load, FromSaveJson builds
 * a record from the raw values without checking their ranges, CopyFrom moves them into the live
 * record, and ClampToValidRange then corrects that one. A new saved member has to be added to
 * CopyFrom, ToSaveJson and FromSaveJson alike, or it is lost on the way.
 */
#include "game/foundation/models/MonsterProgressData.h"

#include "game/foundation/storage/SaveJson.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Game {

// The type stays that of the receiving record, which is filed under it in the owner's map; the
// caller pairs records of equal type.
void MonsterProgressData::CopyFrom(const MonsterProgressData& other) {
    State = other.State;
    GoodCounter = other.GoodCounter;
    BadCounter = other.BadCounter;
    BonusCounter = other.BonusCounter;
    GymCounter = other.GymCounter;
    LastTeamLevel = other.LastTeamLevel;
    LastBossTeamLevel = other.LastBossTeamLevel;
    BossCounter = other.BossCounter;
    UnlockProgress = other.UnlockProgress;
    IsOffered = other.IsOffered;
}

bool MonsterProgressData::ClampToValidRange() {
    bool changed = false;
    // The warning is logged before the overwrite so that it shows the bad value: a GoodCounter of
    // -3 is logged as -3 and becomes 0.
    auto atLeastZero = [&](int32_t& value, std::string_view name) {
        if (value >= 0) return;
        qv::Log::Warning("MonstersState: {} {} of {} is below 0; it reads as 0", name, value, qv::EnumName(_type));
        value = 0;
        changed = true;
    };
    atLeastZero(GoodCounter, "GoodCounter");
    atLeastZero(BadCounter, "BadCounter");
    atLeastZero(BonusCounter, "BonusCounter");
    atLeastZero(GymCounter, "GymCounter");
    atLeastZero(LastTeamLevel, "LastTeamLevel");
    atLeastZero(LastBossTeamLevel, "LastBossTeamLevel");
    atLeastZero(BossCounter, "BossCounter");
    // The range test is negated so that a NaN, which fails both comparisons, enters the branch
    // too.
    if (!(UnlockProgress >= 0 && UnlockProgress <= 1)) {
        // NaN needs its own case because std::clamp would hand it back unchanged; 1.02 becomes 1
        // and -0.5 becomes 0.
        const float clamped = std::isnan(UnlockProgress) ? 0.0f : std::clamp(UnlockProgress, 0.0f, 1.0f);
        qv::Log::Warning("MonstersState: UnlockProgress {} of {} is outside 0..1; it reads as {}", UnlockProgress,
                         qv::EnumName(_type), clamped);
        UnlockProgress = clamped;
        changed = true;
    }
    return changed;
}

qv::Json MonsterProgressData::ToSaveJson() const {
    qv::Json::ObjectType members;
    members.reserve(11);
    members.emplace_back("_type", SaveJson::Enum(_type));
    members.emplace_back("State", SaveJson::Enum(State));
    members.emplace_back("GoodCounter", GoodCounter);
    members.emplace_back("BadCounter", BadCounter);
    members.emplace_back("BonusCounter", BonusCounter);
    members.emplace_back("GymCounter", GymCounter);
    members.emplace_back("LastTeamLevel", LastTeamLevel);
    members.emplace_back("LastBossTeamLevel", LastBossTeamLevel);
    members.emplace_back("BossCounter", BossCounter);
    // Steps that do not divide 1 (three of 0.34) pass it; full is 1, which is all a load accepts.
    members.emplace_back("UnlockProgress", SaveJson::Float(std::min(UnlockProgress, 1.0f)));
    members.emplace_back("IsOffered", IsOffered);
    return qv::Json(std::move(members));
}

MonsterProgressData MonsterProgressData::FromSaveJson(const qv::Json& json) {
    const qv::Json& object = SaveJson::RequireObject(json, "progress record");
    MonsterType type = MonsterType::Unknown;
    if (const qv::Json* stored = object.Find("_type")) {
        // A type this version does not know matches no queue entry, so the record is dropped, not the save.
        int32_t number = 0;
        // The number goes into a plain integer first so that it can be checked before it becomes
        // an enumerator: -1 or kMonsterTypeCount leaves the type Unknown.
        SaveJson::Read(object, "_type", number);
        (void)stored;
        if (number >= 0 && number < kMonsterTypeCount) type = static_cast<MonsterType>(number);
    }
    // The type is fixed at construction, so it has to be settled before the other members are
    // read.
    MonsterProgressData record(type);
    SaveJson::ReadEnum(object, "State", record.State);
    SaveJson::Read(object, "GoodCounter", record.GoodCounter);
    SaveJson::Read(object, "BadCounter", record.BadCounter);
    SaveJson::Read(object, "BonusCounter", record.BonusCounter);
    SaveJson::Read(object, "GymCounter", record.GymCounter);
    SaveJson::Read(object, "LastTeamLevel", record.LastTeamLevel);
    SaveJson::Read(object, "LastBossTeamLevel", record.LastBossTeamLevel);
    SaveJson::Read(object, "BossCounter", record.BossCounter);
    SaveJson::Read(object, "UnlockProgress", record.UnlockProgress);
    SaveJson::Read(object, "IsOffered", record.IsOffered);
    return record;
}

}  // namespace Game
