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

/// What a playing bot may see of the run beyond `state`: where the hero is on the road and what lies ahead.
/// Lateral positions are metres from the road's middle, positive to the right as the player sees it.
struct PlaySense {
    enum class Kind { Good, Bad };  // something to run into (a gate, a gem), something to avoid (an obstacle)
    struct Thing {
        Kind kind = Kind::Good;
        float lateral = 0;    // its middle
        float halfWidth = 0;  // half its width across the road, metres
        float ahead = 0;      // metres along the road before the hero reaches it
        int value = 1;        // how much a good thing is worth to the bot, higher first
    };
    bool steerable = false;     // the hero is running and follows the finger
    float heroLateral = 0;
    float roadHalfWidth = 0;    // how far the hero may go either side
    /// Metres the hero moves for a drag across the whole screen width; 0 when it cannot be steered.
    float metresPerScreenWidth = 0;
    bool wantsTaps = false;     // a tap-to-charge phase (the power bar) is on
    double multiplier = 0;      // the wall multiplier reached in this run, 0 before the finale
    std::vector<Thing> ahead;   // in order of distance
};

class PlayStateProvider {
public:
    virtual ~PlayStateProvider() = default;
    virtual void Fill(PlayState& state) const = 0;
    virtual PlaySense Sense() const { return {}; }
};

}  // namespace qv
