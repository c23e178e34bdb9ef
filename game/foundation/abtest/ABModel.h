#pragma once
// The developer's A/B values, kept on the device for pre-production builds. Saved under "ABModel" as
// {"<StateData>k__BackingField":[{"Variable":0,"Value":1}, ...]}, variables by number.
//
//     Game::ABModel values(storage);      // every variable 0
//     values.LoadState();
//     values.UpdateState(ABVariables::InGameAds, 2);
//     values.SaveState();
#include "engine/serialization/Json.h"
#include "game/foundation/abtest/ABVariables.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class StorageUtil;

struct ABData {
    ABVariables Variable = ABVariables::TournamentNoCooldown;
    int32_t Value = 0;
};

class ABModel {
public:
    static constexpr std::string_view StorageKey = "ABModel";

    /// One entry per variable, in enumeration order, each 0.
    explicit ABModel(StorageUtil& storage);

    std::vector<ABData> StateData;

    /// The first entry's value for the variable; 0 when none.
    int32_t GetValue(ABVariables variable) const;
    /// Sets the first entry for the variable; nothing when none.
    void UpdateState(ABVariables variable, int32_t value);
    /// Replaces the list as a whole with a stored one; an unreadable text is logged and overwritten.
    void LoadState();
    void SaveState();
    /// "A/B params:" and one line "NAME -  VALUE" per entry.
    std::string PrintValues() const;

    qv::Json ToSaveJson() const;
    static std::unique_ptr<ABModel> FromSaveJson(const qv::Json& json);

private:
    ABModel() = default;
    StorageUtil* _storage = nullptr;  // null only for a record read from a save
    bool _hasList = false;           // a read record whose text held the list
};

}  // namespace Game
