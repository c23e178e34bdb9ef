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
#include "engine/math/Math.h"
#include "engine/serialization/Json.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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
    std::optional<std::string> hat;  // the hat on the hero, null while it wears none
    std::optional<int> BadgesUnlocked;  // badges earned, as the player state holds them; reported once the game runs
    std::optional<std::string> word;   // the daily word being spelt, once it has begun
    std::optional<int> wordLetters;    // its letters collected so far; reported once the game runs
    std::optional<double> duel;                  // the tap duel's beam, 0 at the companion to 1 at the boss, while shown
    std::optional<std::string> companionSize;    // the boss level's companion: its size
    std::optional<double> companionGrowth;       // and its growth bar, 0 to 1
    std::optional<std::vector<std::string>> avatars;  // the squad's avatars shown on a gym level, by monster type
    std::vector<std::string> saved;              // the feature models written to the save (keys of the store)
    std::optional<std::string> tournament;       // the tournament's state (Inactive, Active, Completed, Cooldown)
    std::optional<int> tournamentPlace;          // the player's place, from 1
    std::optional<int> tournamentStars;          // the player's stars
    std::optional<int> tournamentBots;           // the bots in the field
    std::optional<int> dailyGiftsChain;          // the day of the daily gifts' chain reached, 0 before the first
    std::optional<int> powerLevel;  // the squad's power upgrades bought, from 1; reported once the game runs
    std::optional<int> hatsOwned;   // hats the player owns, bought or given
    std::optional<int> hatsOnSale;  // hats the shop sells that the player does not own yet
    std::optional<int> shopPage;    // the hat shop's lit dot, from 0, while the shop is shown
    /// What the developer tools change, reported in the builds that have them, each under its own key.
    std::vector<std::pair<std::string, Json>> developer;

    /// One object with every key, in the order above; unknown values are null.
    Json ToJson() const;
};

/// What a playing bot may see of the run beyond `state`: where the hero and its squad are on the road and what
/// lies ahead. Lateral positions are metres from the road's middle, positive to the right as the player sees it.
struct PlaySense {
    enum class Kind { Good, Bad };  // something to run into (a gate, a gem), something to avoid (a downgrade)
    struct Thing {
        Kind kind = Kind::Good;
        float lateral = 0;    // its middle
        float halfWidth = 0;  // half its width across the road, metres
        float ahead = 0;      // metres along the road before the hero reaches it
        int value = 1;        // how much a good thing is worth to the bot, higher first
    };
    /// A part that hurts, as it stands now, in its danger's road frame: x across the road from the road's
    /// middle, y up from the deck, z along the road from the danger's own place. A part that spins on its
    /// own axis faster than the eye follows is given as the ground it sweeps.
    struct Box {
        Vec3 center{0};
        std::array<Vec3, 3> half{};  // half the box along each of its own axes, in that frame
    };
    /// An obstacle or a spike strip, seen this tick.
    struct Danger {
        uint64_t id = 0;  // the same danger keeps its id while its level is played
        float ahead = 0;  // metres along the road before the hero reaches its place
        /// Metres of the hero's running over which its motion repeats (it swings, slides or turns as the hero
        /// closes in, the same way on every pass); 0 when it stands still.
        float cycle = 0;
        std::vector<Box> boxes;
    };
    /// Something that gets hurt: the hero, or a monster of its squad, an upright capsule.
    struct Body {
        float behind = 0;  // metres behind the hero along the road
        /// Where it runs across the road relative to the hero: anywhere from min to max (a monster on its own
        /// drifts to the middle as the hero steers out).
        float lateralMin = 0;
        float lateralMax = 0;
        float radius = 0;
        float height = 0;
    };
    bool steerable = false;     // the hero is running and follows the finger
    float heroLateral = 0;
    float roadHalfWidth = 0;    // how far the hero may go either side
    float squadHalfWidth = 0;   // how far the squad's monsters may go either side
    /// Metres the hero moves for a drag across the whole screen width; 0 when it cannot be steered.
    float metresPerScreenWidth = 0;
    bool wantsTaps = false;     // a tap-to-charge phase (the power bar) is on
    bool duel = false;          // the tap duel of a boss level is on: taps push the beam toward the boss
    double multiplier = 0;      // the wall multiplier reached in this run, 0 before the finale
    // Filled only while the hero is steerable: nothing can be done about them otherwise.
    std::vector<Thing> ahead;   // in order of distance
    std::vector<Danger> dangers;  // in order of distance
    std::vector<Body> bodies;     // the hero first, then its squad
};

class PlayStateProvider {
public:
    virtual ~PlayStateProvider() = default;
    virtual void Fill(PlayState& state) const = 0;
    virtual PlaySense Sense() const { return {}; }
};

}  // namespace qv
