#pragma once
// What the playtest driver's `state` command reports, and the interface the game implements to fill it.
//
//     class LevelStateProvider : public qv::PlayStateProvider {
//         void Fill(qv::PlayState& state) const override { state.level = _levels.Current(); ... }
//     };
//     session.SetStateProvider(&provider);
//
// The driver fills `buttons` and `texts` itself from the visible interface before asking the provider,
// so a provider sets only what it knows. Unknown fields stay empty and are reported as null.
#include "engine/serialization/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct PlayState {
    std::optional<int> level;  // from 0, as saved
    std::optional<std::string> levelType;
    std::optional<std::string> levelState;
    std::optional<int64_t> gems;
    std::optional<std::vector<std::string>> squad;
    std::optional<std::string> popup;
    std::vector<std::string> buttons;  // names of visible, interactable buttons, in drawing order
    std::vector<std::string> texts;    // visible texts, in drawing order

    /// One object with every key, in the order above; unknown values are null.
    Json ToJson() const;
};

class PlayStateProvider {
public:
    virtual ~PlayStateProvider() = default;
    virtual void Fill(PlayState& state) const = 0;
};

}  // namespace qv
