#pragma once
// The saved state of one playable character.
#include "engine/serialization/Record.h"

#include <cstdint>

namespace Game {

/// Saved as its number. A character is owned when Unlocked or Applied; the worn one is Applied.
QV_ENUM(CharacterSkinState, Unlocked, Locked, Applied);
/// How a locked character can be won now.
QV_ENUM(CharacterSkinLockedState, Ads, Feature, DisabledFeature);

struct CharacterSkinModel {
    /// Position of the character in the settings' list.
    int32_t Index = 0;
    /// Rewarded videos watched towards this character; only grows.
    int32_t AdsCounter = 0;
    /// A CharacterSkinState by number, as saves hold it.
    int32_t State = static_cast<int32_t>(CharacterSkinState::Locked);
    QV_FIELDS(CharacterSkinModel, Index, AdsCounter, State);

    CharacterSkinState GetState() const { return static_cast<CharacterSkinState>(State); }
    void SetState(CharacterSkinState state) { State = static_cast<int32_t>(state); }
    bool IsOwned() const { return GetState() == CharacterSkinState::Unlocked || GetState() == CharacterSkinState::Applied; }
    /// Copies the video count and the state, not the position.
    void CopyFrom(const CharacterSkinModel& other) {
        AdsCounter = other.AdsCounter;
        State = other.State;
    }

    void Check(qv::RecordReader& reader) const {
        reader.Require(State >= 0 && State <= 2, "State", "must be 0 (Unlocked), 1 (Locked) or 2 (Applied)");
    }
};

}  // namespace Game
