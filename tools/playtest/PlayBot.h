#pragma once
// A bot that plays the game through touches only, as a player would: it answers popups, taps to start,
// steers by dragging one finger, taps through the charge phase, and reports each level it wins.
//
//     qv::PlayBot bot(session, qv::BotSkill::Skilled, seed, [&] { driver.StepChecked(); });
//     bot.PlayLevels(3, std::cout);             // one JSON line a won level; throws BotFailure when stuck
//     bot.PlayUntil([&](const Json& s) { return s["level"] == 5; });
//
// It reads the run through GameSession::State and Sense (what a player sees on screen) and acts only
// through the session's input. `step` advances one tick and may throw (an error in the log).
//
// Steering: the bot watches every danger as it closes in and remembers its pose by how far away it stood
// (a swing, slide or turn repeats with the hero's running, the same on every pass), so it knows where a blade
// will be when the hero and each monster behind it get there. It then plans a lateral path over the road
// ahead that keeps the whole squad clear of every danger and runs through gates and pick-ups.
//
// Skill: `Skilled` looks far ahead and steers at once; `Casual` sees late (0.35 s behind), overlooks a
// quarter of what lies ahead and wanders; `Idle` never steers. None watches a video for a bigger reward, a revive
// or an offer; a bonus level after the first opens only behind one, which the skilled and casual bots watch to
// play on and the idle one skips.
//
// Between levels the skilled and casual bots spend as a player saving for hats: one power upgrade before each
// level, then, in the hat shop, the cheapest hat on sale when the gems left still pay the next upgrade; once
// every hat is owned, more upgrades as long as the next one stays paid for. Free hats are worn, video and paid offers declined.
#include "app/GameSession.h"
#include "app/InterfaceProbe.h"
#include "engine/math/Random.h"
#include "engine/serialization/Json.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace qv {

enum class BotSkill { Skilled, Casual, Idle };

/// `skilled`, `casual` or `idle`; std::invalid_argument otherwise.
BotSkill ParseBotSkill(const std::string& name);

class BotFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PlayBot {
public:
    /// Seconds of game time without any change of level, phase or popup before the bot gives up.
    static constexpr double kStuckSeconds = 120;
    /// Lost attempts at one level before the bot gives up.
    static constexpr int kMaxLostAttempts = 10;

    PlayBot(GameSession& session, BotSkill skill, uint64_t seed, std::function<void()> step);
    ~PlayBot();
    PlayBot(const PlayBot&) = delete;
    PlayBot& operator=(const PlayBot&) = delete;

    /// Plays until `wins` more levels are won and the next one stands ready to start.
    void PlayLevels(int wins, std::ostream& out);
    /// Plays until `done` holds for the state; at most `maxSeconds` of game time.
    void PlayUntil(const std::function<bool(const Json& state)>& done, std::ostream& out, double maxSeconds = 3600);

private:
    struct Run {
        int level = -1;
        std::string type;
        int lost = 0;
        int lostInBattle = 0;  // of `lost`: the squad fell in an arena; the rest fell on the track
        double seconds = 0;
        int64_t gemsAtStart = 0;
        double multiplier = 0;
        bool started = false;
    };

    /// One tick of acting, then the step. Returns false once the bot gave up (throws instead).
    void Tick(const PlayState& state, std::ostream& out);
    /// What VisibleInterface finds this tick, found once a tick: the bot looks at it several times.
    const std::vector<InterfaceTarget>& Visible() const;
    std::optional<Vec2> TapPointOf(std::string_view name) const;
    void HandlePopup(const PlayState& state);
    /// Taps the one button a focused tutorial lifts above its dimming, after a moment to read it.
    bool HandleFocus();
    bool FocusShown() const;
    /// Buys a squad upgrade the gems pay for, one before each level, as a player does before the start tap.
    bool BuyUpgrade(const PlayState& state);
    /// Opens the hat shop before the start tap when the gems might pay for a hat.
    bool VisitShop(const PlayState& state);
    /// In the hat shop: turns to the cheapest hat on sale and buys it when the gems left still keep the next
    /// upgrade in sight. False once there is nothing more to do there, so the shop is closed.
    bool HandleShop(const PlayState& state);
    /// Drags one finger across the screen in `seconds`, points 0 to 1 of the screen's size.
    void Flick(Vec2 from, Vec2 to, double seconds);
    void Steer(const PlaySense& sense);
    void Release();
    void TapAt(Vec2 point);
    /// Whether a visible text at the end of `path` shows something (a badge's count).
    bool HasBadge(std::string_view path) const;
    std::optional<std::string> ChooseButton(const std::vector<std::string>& buttons) const;
    /// Whether a tap in the middle of the visible button `name` would reach it, rather than a popup over it.
    bool IsReachable(std::string_view name) const;
    /// The evolve button of the squad upgrade popup, while it can be pressed.
    std::optional<std::string> FreeOffer(const std::vector<std::string>& buttons) const;
    float ChooseLateral(const PlaySense& sense);

    /// What the bot has seen of one danger: its boxes by where in its cycle it stood.
    struct Watched {
        float cycle = 0;
        std::vector<std::vector<PlaySense::Box>> byPlace;  // one entry a bin of the cycle; empty: not seen there
        std::vector<PlaySense::Box> latest;
        std::vector<PlaySense::Box> all;  // one pose of every place seen: the guess for a place not yet seen
        size_t seen = 0;                  // places of the cycle seen
        float reach = 0;  // the farthest a box reaches along the road from the danger's place
        std::vector<double> harm;  // by candidate lateral, for the formation it was worked out for
        std::string formation;
        int harmAge = 0;
    };
    void Watch(const PlaySense& sense);
    /// The danger's boxes when the hero is `ahead` metres before its place.
    const std::vector<PlaySense::Box>& PoseAt(const Watched& watched, float ahead) const;
    /// Whether a body of the squad, with the hero holding `lateral`, touches the danger as it passes; `strict`
    /// keeps a margin and allows for the pose a tick late.
    bool Touches(const Watched& watched, const PlaySense::Body& body, float lateral, float squadHalfWidth, bool strict) const;
    /// Ticks until the next tap: of the power bar, or of the boss's duel.
    int TapInterval(bool duel);
    void Track(const PlayState& state, const PlaySense& sense, std::ostream& out);

    /// Starts the random sequence of one go at a level.
    void Reseed(int level, int attempt);

    GameSession& _session;
    BotSkill _skill;
    uint64_t _seed;
    Random _random;
    std::function<void()> _step;

    Run _run;
    int _wins = 0;
    double _sinceProgress = 0;
    std::string _progressKey;
    std::string _lastPopup;
    double _popupSeconds = 0;
    double _idleSeconds = 0;
    std::string _lastPhase;
    int _tapCooldown = 0;
    double _focusSeconds = 0;
    bool _tookFirstEvolve = false;
    bool _skipping = false;  // the bonus popup's skip was tapped: the level left was not played

    // The hat shop, as a player keeps it in mind between levels.
    int _shopVisitLevel = -1;
    int64_t _cheapestHat = 0;     // the lowest price on sale at the last visit; 0 before the first
    int _hatsOnSaleAtVisit = -1;
    int64_t _upgradePrice = 0;    // the next power upgrade's price as the upgrade button last showed it
    int _upgradeLevel = -1;       // the level before which the last upgrade was bought
    int _shopLowestPricedPage = -1;  // the first page of the shop seen to show a price, this visit
    bool _shopTurnedBack = false;
    int _shopLooks = 0;
    bool _shopDone = false;

    std::deque<PlaySense> _seen;  // what the casual bot still reacts to
    std::map<uint64_t, Watched> _watched;
    int _watchedLevel = -1;
    float _target = 0;
    double _retargetIn = 0;
    bool _touching = false;
    Vec2 _finger{};
    float _fingerDownX = 0;
    float _lateralAtDown = 0;
    mutable std::vector<InterfaceTarget> _visible;
    mutable uint64_t _visibleTick = UINT64_MAX;
};

}  // namespace qv
