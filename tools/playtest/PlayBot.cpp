#include "tools/playtest/PlayBot.h"

#include "app/InterfaceProbe.h"
#include "engine/core/GameEnvironment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace qv {

namespace {

constexpr double kTick = kTickSeconds;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool Contains(const std::string& text, std::string_view part) { return Lower(text).find(part) != std::string::npos; }

/// Buttons a player who does not watch videos takes to move on, best first.
constexpr std::array kMoveOn{"claim", "continue", "next", "fight", "nothanks", "no thanks", "skip", "restart", "tryagain",
                             "retry", "collect", "close", "ok", "back", "take", "chest"};
/// Buttons that start a video or spend money.
constexpr std::array kAvoid{"video", "revive", "cta", "rv", "buy", "purchase", "noads", "x3", "x2", "multiply"};

bool IsFailPhase(const std::string& phase) { return phase == "FailedOnTrack" || phase == "FailedInBattle"; }

/// A price as the game shows it ("840", "12.5K", "1.2M"); nothing when the text is not one.
std::optional<int64_t> ParseGems(const std::string& text) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
    size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const std::string rest = text.substr(used);
    if (rest == "K") value *= 1e3;
    else if (rest == "M") value *= 1e6;
    else if (!rest.empty()) return std::nullopt;
    return static_cast<int64_t>(std::llround(value));
}

}  // namespace

BotSkill ParseBotSkill(const std::string& name) {
    if (name == "skilled") return BotSkill::Skilled;
    if (name == "casual") return BotSkill::Casual;
    if (name == "idle") return BotSkill::Idle;
    throw std::invalid_argument(fmt::format("'{}' is not a skill (skilled, casual or idle)", name));
}

PlayBot::PlayBot(GameSession& session, BotSkill skill, uint64_t seed, std::function<void()> step)
    : _session(session), _skill(skill), _seed(seed), _random(seed ^ 0x9e3779b97f4a7c15ull), _step(std::move(step)) {}

void PlayBot::Reseed(int level, int attempt) {
    // Each go at a level draws from its own sequence: what the bot did between levels (a visit to the shop, a
    // popup answered a moment later) leaves how it plays the next level alone.
    _random.Seed(_seed ^ 0x9e3779b97f4a7c15ull ^ (static_cast<uint64_t>(static_cast<uint32_t>(level)) << 16) ^
                 static_cast<uint64_t>(attempt));
}

PlayBot::~PlayBot() {
    if (_touching) _session.GetInput().InjectTouchUp(0, _finger);
}

void PlayBot::PlayLevels(int wins, std::ostream& out) {
    const int goal = _wins + wins;
    // Done once the goal is met and the next level is loaded and waiting for its start tap. What comes once the
    // popups are answered (the first upgrade's focused tutorial) is part of the start: a player answers it too,
    // so the start screen must stay clear for a moment.
    constexpr int kSettleTicks = 20;
    int settled = 0;
    while (true) {
        PlayState state = _session.StateOf(Visible());
        if (_wins >= goal && state.levelState == "Idle" && !state.popup && !FocusShown()) {
            if (++settled > kSettleTicks) break;
            // Still watched: the level just left may have been a skipped one, which is reported here.
            Track(state, _session.Sense(), out);
            _step();
            continue;
        }
        settled = 0;
        Tick(state, out);
    }
    Release();
}

void PlayBot::PlayUntil(const std::function<bool(const Json&)>& done, std::ostream& out, double maxSeconds) {
    double played = 0;
    while (true) {
        PlayState state = _session.StateOf(Visible());
        if (done(state.ToJson())) break;
        if (played > maxSeconds) throw BotFailure(fmt::format("the state did not come within {} s of play", maxSeconds));
        Tick(state, out);
        played += kTick;
    }
    Release();
}

const std::vector<InterfaceTarget>& PlayBot::Visible() const {
    const uint64_t tick = _session.GetWorld().GetClock().TickCount();
    if (tick != _visibleTick) {
        _visible = VisibleInterface(_session.Ui());
        _visibleTick = tick;
    }
    return _visible;
}

std::optional<Vec2> PlayBot::TapPointOf(std::string_view name) const {
    return FindTapPoint(_session.GetWorld(), Visible(), name, _session.ScreenSize());
}

bool PlayBot::IsReachable(std::string_view name) const {
    // The element a tap on `name` would aim at is the topmost one that ends with it, as the tap finds it.
    const InterfaceTarget* target = nullptr;
    for (auto it = Visible().rbegin(); it != Visible().rend() && !target; ++it)
        if (it->button && PathEndsWith(it->path, name)) target = &*it;
    const auto point = TapPointOf(name);
    if (!target || !point) return true;  // a scene object, or nothing a finger could aim at: the tap tells
    // A button of the popup underneath shows at the edges of the one on top, but its middle is covered.
    const ui::Graphic* hit = _session.Ui().Raycast(*point);
    if (!hit) return false;
    const std::string path = ObjectPath(hit->Owner());
    return path == target->path || path.starts_with(target->path + "/");
}

void PlayBot::Tick(const PlayState& state, std::ostream& out) {
    PlaySense sense = _session.Sense();
    Track(state, sense, out);
    // What was watched belongs to one go at one level: a restart may build the level from other pooled objects.
    const int watchedLevel = IsFailPhase(state.levelState.value_or("")) ? -2 : state.level.value_or(-1);
    if (watchedLevel != _watchedLevel) {
        _watched.clear();
        _watchedLevel = watchedLevel;
    }

    // An outside service's placeholder (a store's rating prompt) covers the game without being one of its
    // popups: a player closes it first.
    const bool covered = std::any_of(state.buttons.begin(), state.buttons.end(),
                                     [](const std::string& name) { return Contains(name, "close"); });
    // A focused tutorial dims everything but the button it points at, the popups included.
    if (!covered && HandleFocus()) return;
    if (state.popup || covered) {
        Release();
        PlayState shown = state;
        // A sheet of an outside service (its close button is named after it: "ReviewClose") lies over any popup
        // under it, so it is answered first.
        const bool sheet = std::any_of(state.buttons.begin(), state.buttons.end(), [](const std::string& name) {
            return name.size() > 5 && Contains(name.substr(name.size() - 5), "close");
        });
        if (!shown.popup || sheet) shown.popup = "outside service";
        HandlePopup(shown);
    } else {
        _lastPopup.clear();
        const std::string phase = state.levelState.value_or("");
        if (phase == "Idle") {
            Release();
            if (_skill != BotSkill::Idle && BuyUpgrade(state)) {
                _idleSeconds = 0;
                return;
            }
            // A player looks at the level for a moment before the start tap.
            _idleSeconds += kTick;
            if (_idleSeconds > (_skill == BotSkill::Skilled ? 0.4 : 0.9)) {
                _idleSeconds = 0;
                // A badge on the missions button says a reward waits: a player collects it before playing on.
                if (HasBadge("MissionsButton/Badge/Count"))
                    if (auto point = TapPointOf("MissionsButton/Missions")) {
                        TapAt(*point);
                        return;
                    }
                // So does the mark on the word's button once the word is spelt.
                if (HasBadge("WordsButton/Badge/Mark"))
                    if (auto point = TapPointOf("WordsButton/Words")) {
                        TapAt(*point);
                        return;
                    }
                if (_skill != BotSkill::Idle && VisitShop(state)) return;
                IVec2 size = _session.ScreenSize();
                TapAt({size.x * 0.5f, size.y * 0.45f});
                return;
            }
        } else {
            _idleSeconds = 0;
        }
        // The idle player leaves the duel's beam alone, and loses it.
        if (sense.wantsTaps && !(sense.duel && _skill == BotSkill::Idle)) {
            Release();
            if (--_tapCooldown <= 0) {
                _tapCooldown = TapInterval(sense.duel);
                IVec2 size = _session.ScreenSize();
                TapAt({size.x * 0.5f, size.y * 0.4f});
                return;
            }
        } else if (sense.steerable && _skill != BotSkill::Idle) {
            Steer(sense);
        } else {
            Release();
        }
    }
    _step();
}

bool PlayBot::FocusShown() const {
    return std::any_of(Visible().begin(), Visible().end(), [](const InterfaceTarget& target) {
        return target.button && target.path.find("/FocusedTutorial/") != std::string::npos;
    });
}

bool PlayBot::HandleFocus() {
    std::optional<Vec2> focused;
    for (const auto& target : Visible())
        if (target.button && target.path.find("/FocusedTutorial/") != std::string::npos) focused = ui::RectCenter(target.screen);
    if (!focused) {
        _focusSeconds = 0;
        return false;
    }
    Release();
    _focusSeconds += kTick;
    // The dimming fades in and the hand starts to point: a player looks before tapping.
    if (_focusSeconds < (_skill == BotSkill::Skilled ? 0.6 : 1.2)) {
        _step();
        return true;
    }
    _focusSeconds = 0;
    TapAt(*focused);
    return true;
}

bool PlayBot::BuyUpgrade(const PlayState& state) {
    // The price plate (not the video's) with a count on the badge: the gems pay for at least one upgrade.
    std::optional<Vec2> button;
    bool priced = false, counted = false;
    for (const auto& target : Visible()) {
        if (target.button && PathEndsWith(target.path, "UpgradeButton/Button")) button = ui::RectCenter(target.screen);
        // A price in gems, not the word a video upgrade shows: the bot watches no videos.
        if (PathEndsWith(target.path, "UpgradeButton/PricePlate/Row/Price") && target.text)
            if (auto price = ParseGems(*target.text)) {
                priced = true;
                _upgradePrice = *price;
            }
        if (PathEndsWith(target.path, "UpgradeButton/Counter/Count")) counted = true;
    }
    // One upgrade before each level while the shop still sells a hat: what is left goes to a hat now and then,
    // and the next upgrade is a level or so away again. With every hat owned, the gems have no other use: more
    // upgrades, as long as the next one stays paid for.
    const int level = state.level.value_or(-1);
    const bool saving = state.hatsOnSale.value_or(0) > 0;
    const bool more = !saving && state.gems.value_or(0) >= 2 * _upgradePrice;
    if (!button || !priced || !counted || (level == _upgradeLevel && !more)) return false;
    // The button flashes as the balance counts down: a moment after the screen settles.
    if (_idleSeconds < 0.3) return false;
    _upgradeLevel = level;
    TapAt(*button);
    return true;
}

bool PlayBot::VisitShop(const PlayState& state) {
    // Once a level at most, and only when the balance has passed the cheapest hat seen or the shop has
    // changed since: a player does not open a shop that sold nothing they could pay for a moment ago.
    const int level = state.level.value_or(-1);
    const int onSale = state.hatsOnSale.value_or(0);
    if (level == _shopVisitLevel || onSale == 0) return false;
    if (onSale == _hatsOnSaleAtVisit && state.gems.value_or(0) <= _cheapestHat) return false;
    auto point = TapPointOf("SkinShopButton/SkinShop");
    if (!point || !IsReachable("SkinShopButton/SkinShop")) return false;
    _shopVisitLevel = level;
    _hatsOnSaleAtVisit = onSale;
    TapAt(*point);
    return true;
}

bool PlayBot::HandleShop(const PlayState& state) {
    if (_shopDone) return false;
    const int page = state.shopPage.value_or(0);
    // The cards of this page that show a price in gems: a hat on sale, not the one offered for a video.
    struct Card {
        std::string path;
        int64_t price = 0;
        bool pressable = false;
    };
    std::vector<Card> cards;
    for (const auto& target : Visible()) {
        if (!target.text || !PathEndsWith(target.path, "PriceBadge/Price")) continue;
        const auto price = ParseGems(*target.text);
        if (!price) continue;
        Card card{target.path.substr(0, target.path.size() - std::string_view("/PriceBadge/Price").size()), *price};
        for (const auto& other : Visible())
            if (other.button && other.path == card.path) card.pressable = IsReachable(card.path);
        cards.push_back(std::move(card));
    }
    // Prices rise along the list, the hats owned come first: the cheapest hat on sale is on the first page
    // that shows a price. The shop opens at the last hat on sale, so a player turns back to it.
    if (!cards.empty()) _shopLowestPricedPage = page;
    // A page that would not turn ends the look: the shop is closed rather than flicked at for ever.
    if (++_shopLooks > 8) {
        _shopDone = true;
        return false;
    }
    if (!_shopTurnedBack && page > 0 && (!cards.empty() || _shopLowestPricedPage < 0)) {
        Flick({0.4f, 0.5f}, {0.6f, 0.5f}, 0.2);
        return true;
    }
    // One page too far: every hat there is owned.
    if (!_shopTurnedBack && cards.empty() && _shopLowestPricedPage > page) {
        _shopTurnedBack = true;
        Flick({0.6f, 0.5f}, {0.4f, 0.5f}, 0.2);
        return true;
    }
    _shopDone = true;
    if (cards.empty()) return false;
    auto cheapest = std::min_element(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return a.price < b.price; });
    _cheapestHat = cheapest->price;
    // The upgrade comes first: a hat is bought only when what is left still pays the next upgrade.
    const int64_t left = state.gems.value_or(0) - cheapest->price;
    if (!cheapest->pressable || left < _upgradePrice) return false;
    const auto point = TapPointOf(cheapest->path);
    if (!point) return false;
    _popupSeconds = 0;
    TapAt(*point);
    return true;
}

void PlayBot::Flick(Vec2 from, Vec2 to, double seconds) {
    const IVec2 size = _session.ScreenSize();
    auto at = [&](float t) {
        const Vec2 p = from + (to - from) * t;
        return Vec2{p.x * static_cast<float>(size.x), p.y * static_cast<float>(size.y)};
    };
    auto& input = _session.GetInput();
    const int ticks = std::max(2, static_cast<int>(std::lround(seconds / kTick)));
    input.InjectTouchDown(0, at(0));
    _step();
    for (int i = 1; i <= ticks; ++i) {
        input.InjectTouchMove(0, at(static_cast<float>(i) / static_cast<float>(ticks)));
        _step();
    }
    input.InjectTouchUp(0, at(1));
    _step();
    // The page settles before the next look.
    _popupSeconds = 0;
}

int PlayBot::TapInterval(bool duel) {
    if (!duel) return _skill == BotSkill::Skilled ? 3 : 6 + _random.RangeInt(0, 4);
    // The duel is a contest of steady taps: the skilled player keeps about ten a second; the casual one
    // manages five or so and now and then stops to look.
    if (_skill == BotSkill::Skilled) return 4;
    if (_random.NextDouble() < 0.1) return 25 + _random.RangeInt(0, 20);
    return 8 + _random.RangeInt(0, 4);
}

void PlayBot::Track(const PlayState& state, const PlaySense& sense, std::ostream& out) {
    const std::string phase = state.levelState.value_or("");
    const int level = state.level.value_or(-1);

    // Progress is any change a player would notice: the level, the phase or the popup.
    std::string key = fmt::format("{}|{}|{}", level, phase, state.popup.value_or(""));
    if (key != _progressKey) {
        _progressKey = key;
        _sinceProgress = 0;
    } else if ((_sinceProgress += kTick) > kStuckSeconds) {
        throw BotFailure(fmt::format("no progress for {} s at level {} ({}, popup {})", kStuckSeconds, level, phase,
                                     state.popup.value_or("none")));
    }

    if (_run.level < 0) {
        _run = Run{.level = level, .type = state.levelType.value_or(""), .gemsAtStart = state.gems.value_or(0)};
    }
    if (level != _run.level && !_run.started) {
        // A bonus level skipped from its popup is reported as such; it is not a win. Otherwise a saved game
        // shows its level only once it is loaded: nothing was played before.
        if (_skipping && level > _run.level) {
            Json line = Json::Object();
            line["level"] = _run.level;
            line["type"] = _run.type;
            line["attempts"] = 0;
            line["skipped"] = true;
            line["balance"] = state.gems.value_or(0);
            if (state.powerLevel) line["powerLevel"] = *state.powerLevel;
            if (state.hatsOwned) line["hatsOwned"] = *state.hatsOwned;
            if (state.hatsOnSale) line["hatsOnSale"] = *state.hatsOnSale;
            out << line.Dump() << std::endl;
        }
        _skipping = false;
        _run = Run{.level = level, .type = state.levelType.value_or(""), .gemsAtStart = state.gems.value_or(0)};
    } else if (level > _run.level) {
        // The level number rises when the won level is left: report it.
        Json line = Json::Object();
        line["level"] = _run.level;
        line["type"] = _run.type;
        line["attempts"] = _run.lost + 1;
        line["seconds"] = std::round(_run.seconds * 10) / 10;
        line["gems"] = state.gems.value_or(0) - _run.gemsAtStart;
        line["multiplier"] = std::round(_run.multiplier * 10) / 10;
        // Where the player stands as the next level comes: what is left to spend, and the power bought so far.
        line["balance"] = state.gems.value_or(0);
        if (state.powerLevel) line["powerLevel"] = *state.powerLevel;
        if (state.hatsOwned) line["hatsOwned"] = *state.hatsOwned;
        if (state.hatsOnSale) line["hatsOnSale"] = *state.hatsOnSale;
        if (_run.lost > 0) {
            line["lostOnTrack"] = _run.lost - _run.lostInBattle;
            line["lostInBattle"] = _run.lostInBattle;
        }
        out << line.Dump() << std::endl;
        ++_wins;
        _skipping = false;
        _run = Run{.level = level, .type = state.levelType.value_or(""), .gemsAtStart = state.gems.value_or(0)};
    }
    if (!_run.started && phase == "Gameplay") {
        // Counted from the start tap: what the player spends on the start screen is not the level's.
        _run.started = true;
        _run.gemsAtStart = state.gems.value_or(0);
        Reseed(level, 0);
    }
    if (_run.started && !state.popup) _run.seconds += kTick;
    _run.multiplier = std::max(_run.multiplier, sense.multiplier);
    if (state.levelType) _run.type = *state.levelType;

    if (IsFailPhase(phase) && !IsFailPhase(_lastPhase)) {
        if (phase == "FailedInBattle") ++_run.lostInBattle;
        if (++_run.lost >= kMaxLostAttempts)
            throw BotFailure(fmt::format("level {} lost {} times ({} in the arena)", _run.level, _run.lost, _run.lostInBattle));
        Reseed(_run.level, _run.lost);
    }
    _lastPhase = phase;
}

std::optional<std::string> PlayBot::ChooseButton(const std::vector<std::string>& buttons) const {
    auto avoided = [](const std::string& name) {
        return std::any_of(kAvoid.begin(), kAvoid.end(), [&](const char* part) { return Contains(name, part); });
    };
    // Of two buttons that would both do, a player takes the one on top: a prompt over a popup goes first.
    for (const char* wanted : kMoveOn)
        for (auto name = buttons.rbegin(); name != buttons.rend(); ++name)
            if (Contains(*name, wanted) && !avoided(*name)) return *name;
    // A reward with no plain claim (the first level's, which the game pays without a video) is still taken.
    for (const auto& name : buttons)
        if (Contains(name, "claim")) return name;
    return std::nullopt;
}

std::optional<std::string> PlayBot::FreeOffer(const std::vector<std::string>& buttons) const {
    for (const auto& name : buttons)
        if (Contains(name, "evolve")) return name;
    return std::nullopt;
}

bool PlayBot::HasBadge(std::string_view path) const {
    for (const auto& target : Visible())
        if (PathEndsWith(target.path, path) && target.text && !target.text->empty()) return true;
    return false;
}

void PlayBot::HandlePopup(const PlayState& state) {
    if (*state.popup != _lastPopup) {
        _lastPopup = *state.popup;
        _popupSeconds = 0;
        _shopDone = false;
        _shopTurnedBack = false;
        _shopLooks = 0;
        _shopLowestPricedPage = -1;
    }
    _popupSeconds += kTick;
    // Popups animate in; a player reads them first. Presses are spaced so that one press is one choice.
    const double readSeconds = _skill == BotSkill::Skilled ? 0.6 : 1.2;
    if (_popupSeconds < readSeconds) {
        _step();
        return;
    }
    std::vector<std::string> reachable;
    for (const auto& button : state.buttons)
        if (IsReachable(button)) reachable.push_back(button);
    auto name = ChooseButton(reachable);
    // A sheet of an outside service is closed, but a video the bot started runs on to its reward.
    if (*state.popup == "outside service")
        for (const auto& button : state.buttons)
            if (button.size() > 5 && Contains(button, "close") && !Contains(button, "video")) name = button;
    // The first level's evolve is a gift, shown without a video: a player takes it, once.
    if (_skill != BotSkill::Idle && !_tookFirstEvolve && state.level == 0)
        if (auto free = FreeOffer(state.buttons)) {
            name = free;
            _tookFirstEvolve = true;
        }
    // A bonus level after the first opens only behind a video. It is the one video a player who plays on
    // watches, for it opens a level and not a bigger reward: the skilled and casual bots watch it; the idle
    // one skips the level the way the game offers, and plays on from the next one without the bonus chest.
    if (*state.popup == "Bonus") {
        name.reset();
        for (const auto& button : reachable)
            if (Contains(button, _skill == BotSkill::Idle ? "skip" : "playvideo")) name = button;
        if (name) _skipping = _skill == BotSkill::Idle;
    }
    if (*state.popup == "SkinShop" && HandleShop(state)) return;
    // Once the missions' big prize is reached, no mission can be claimed until it is: the board shakes its
    // button instead, and a player takes the prize first.
    if (*state.popup == "Missions")
        for (const auto& button : state.buttons)
            if (Contains(button, "bestprize")) name = button;
    if (name) {
        if (auto point = TapPointOf(*name)) {
            _popupSeconds = 0;
            TapAt(*point);
            return;
        }
    }
    _step();
}

namespace {

/// Metres of the cycle one remembered pose stands for: about a tick of running.
constexpr float kPlaceBin = 0.15f;
/// Candidate laterals across the road, and the planned path's slices along it.
constexpr int kLanes = 25;
constexpr float kSliceMetres = 1.0f;
/// Sideways metres the squad follows the hero over a metre of running, with its lag.
constexpr float kLateralPerMetre = 0.8f;
/// Clearance kept beyond a body's own radius.
constexpr float kClearance = 0.15f;

float DistanceToBox(const PlaySense::Box& box, Vec3 point) {
    const Vec3 d = point - box.center;
    float squared = 0;
    for (const Vec3& half : box.half) {
        const float length = glm::length(half);
        if (length < 1e-6f) continue;
        const float excess = std::fabs(glm::dot(d, half) / length) - length;
        if (excess > 0) squared += excess * excess;
    }
    return std::sqrt(squared);
}

/// The distance from an upright segment to a box; a convex function along the segment, so a ternary search finds it.
float DistanceToBox(const PlaySense::Box& box, Vec3 bottom, float length) {
    float low = 0, high = length;
    for (int i = 0; i < 14; ++i) {
        const float a = low + (high - low) / 3, b = high - (high - low) / 3;
        if (DistanceToBox(box, bottom + Vec3(0, a, 0)) <= DistanceToBox(box, bottom + Vec3(0, b, 0)))
            high = b;
        else
            low = a;
    }
    return DistanceToBox(box, bottom + Vec3(0, (low + high) * 0.5f, 0));
}

float Reach(const std::vector<PlaySense::Box>& boxes) {
    float reach = 0;
    for (const auto& box : boxes) {
        float along = std::fabs(box.center.z);
        for (const Vec3& half : box.half) along += std::fabs(half.z);
        reach = std::max(reach, along);
    }
    return reach;
}

}  // namespace

void PlayBot::Watch(const PlaySense& sense) {
    for (const auto& danger : sense.dangers) {
        Watched& watched = _watched[danger.id];
        watched.cycle = danger.cycle;
        watched.latest = danger.boxes;
        watched.reach = std::max(watched.reach, Reach(danger.boxes));
        if (danger.cycle <= 0) continue;
        const size_t bins = static_cast<size_t>(std::ceil(danger.cycle / kPlaceBin));
        if (watched.byPlace.size() != bins) watched.byPlace.assign(bins, {});
        const float place = std::fmod(std::fmod(danger.ahead, danger.cycle) + danger.cycle, danger.cycle);
        auto& slot = watched.byPlace[std::min(bins - 1, static_cast<size_t>(place / kPlaceBin))];
        if (slot.empty()) {
            watched.all.insert(watched.all.end(), danger.boxes.begin(), danger.boxes.end());
            ++watched.seen;
        }
        slot = danger.boxes;
    }
}

const std::vector<PlaySense::Box>& PlayBot::PoseAt(const Watched& watched, float ahead) const {
    if (watched.cycle <= 0 || watched.byPlace.empty()) return watched.latest;
    const int bins = static_cast<int>(watched.byPlace.size());
    const float place = std::fmod(std::fmod(ahead, watched.cycle) + watched.cycle, watched.cycle);
    const int bin = std::min(bins - 1, static_cast<int>(place / kPlaceBin));
    // A place not seen exactly is read from its nearest neighbour seen; failing that, every pose seen.
    for (int step = 0; step <= 3; ++step)
        for (int sign : {1, -1}) {
            const auto& pose = watched.byPlace[static_cast<size_t>(((bin + sign * step) % bins + bins) % bins)];
            if (!pose.empty()) return pose;
        }
    return watched.all.empty() ? watched.latest : watched.all;
}

bool PlayBot::Touches(const Watched& watched, const PlaySense::Body& body, float lateral, float squadHalfWidth,
                      bool strict) const {
    // The squad keeps to the deck: a monster whose slot lies beyond the edge runs along it.
    auto place = [&](float offset) { return std::clamp(lateral + offset, -squadHalfWidth, squadHalfWidth); };
    const float across[3] = {place(body.lateralMin), place(body.lateralMax), place((body.lateralMin + body.lateralMax) * 0.5f)};
    const int acrossCount = body.lateralMax - body.lateralMin > 0.3f ? 3 : (body.lateralMax > body.lateralMin ? 2 : 1);
    const float radius = body.radius + (strict ? kClearance : 0.0f);
    const float bottom = body.radius, length = std::max(0.0f, body.height - 2 * body.radius);
    const float span = watched.reach + radius;
    // The body passes the danger's place from one side of its reach to the other; the danger stands in the pose
    // of where the hero then is. Contacts are found before the obstacles are posed anew, so a strict look also
    // takes the pose of a tick earlier.
    for (float z = -span; z <= span; z += kPlaceBin)
        for (float late : {0.0f, strict ? kPlaceBin : 0.0f})
            for (const auto& box : PoseAt(watched, -z - body.behind + late)) {
                // Most boxes are plainly out of reach: the box's bounds say so at once.
                Vec3 extent(0);
                for (const Vec3& half : box.half) extent += glm::abs(half);
                if (std::fabs(z - box.center.z) > extent.z + radius) continue;
                if (bottom - radius > box.center.y + extent.y || bottom + length + radius < box.center.y - extent.y) continue;
                for (int a = 0; a < acrossCount; ++a)
                    if (std::fabs(across[a] - box.center.x) <= extent.x + radius &&
                        DistanceToBox(box, {across[a], bottom, z}, length) < radius)
                        return true;
            }
    return false;
}

float PlayBot::ChooseLateral(const PlaySense& sense) {
    const float reach = std::max(0.5f, sense.roadHalfWidth - 0.05f);
    const float lookAhead = _skill == BotSkill::Skilled ? 30.0f : 16.0f;
    const int slices = static_cast<int>(lookAhead / kSliceMetres) + 1;
    auto lane = [&](int i) { return -reach + 2 * reach * static_cast<float>(i) / (kLanes - 1); };
    // cost[slice][lane]: what holding that lateral at that slice of the road ahead gains or risks.
    std::vector<std::array<double, kLanes>> cost(static_cast<size_t>(slices));
    for (auto& row : cost) row.fill(0);
    auto sliceOf = [&](float ahead) { return static_cast<int>(std::lround(ahead / kSliceMetres)); };
    auto addOver = [&](float from, float to, int laneIndex, double value) {
        for (int k = std::max(0, sliceOf(from)); k <= std::min(slices - 1, sliceOf(to)); ++k)
            cost[static_cast<size_t>(k)][static_cast<size_t>(laneIndex)] += value;
    };

    // The hero itself must run through what it wants; a gate is charged while the hero runs in its lane.
    constexpr float reachRadius = 0.3f;
    constexpr float clearRadius = 1.0f;
    for (const auto& thing : sense.ahead) {
        if (thing.ahead < -0.5f || thing.ahead > lookAhead) continue;
        const bool bad = thing.kind == PlaySense::Kind::Bad;
        const double nearness = 1.0 / (1.0 + std::max(0.0f, thing.ahead) / 8.0);
        const float lane0 = thing.value >= 15 ? thing.ahead - 6 : thing.ahead;
        const float width = thing.halfWidth + (bad ? clearRadius : reachRadius);
        for (int i = 0; i < kLanes; ++i) {
            const float off = std::abs(lane(i) - thing.lateral);
            if (off >= width) continue;
            // The middle of a gate is surer than its edge.
            if (bad)
                addOver(thing.ahead - 1, thing.ahead + 1, i, 200.0);
            else
                addOver(lane0, thing.ahead, i, -4.0 * thing.value * nearness * (1 - 0.5 * off / width));
        }
    }

    // Every danger blocks the laterals where it would touch the hero or a monster, over the stretch of road
    // where the squad passes it.
    std::string formation;
    float behindMost = 0;
    for (const auto& body : sense.bodies) {
        formation += fmt::format("{:.1f},{:.1f},{:.1f},{:.2f};", body.behind, body.lateralMin, body.lateralMax, body.radius);
        behindMost = std::max(behindMost, body.behind);
    }
    for (const auto& danger : sense.dangers) {
        auto found = _watched.find(danger.id);
        if (found == _watched.end()) continue;
        Watched& watched = found->second;
        if (danger.ahead - watched.reach > lookAhead) continue;
        // Worked out again for a new formation, and while the danger has not yet been watched through its cycle.
        const bool known = watched.cycle <= 0 || watched.seen * 10 >= watched.byPlace.size() * 9;
        if (watched.formation != formation || watched.harm.size() != kLanes || (!known && ++watched.harmAge > 10)) {
            watched.formation = formation;
            watched.harmAge = 0;
            watched.harm.assign(kLanes, 0);
            // A hit on the hero hurts the whole squad; one on a monster hurts that monster only. A lane clear
            // only by less than the margin is a risk, still better than a sure hit.
            for (int i = 0; i < kLanes; ++i)
                for (size_t b = 0; b < sense.bodies.size(); ++b)
                    if (Touches(watched, sense.bodies[b], lane(i), sense.squadHalfWidth, true)) {
                        const double hit = b == 0 ? 1000.0 : 400.0;
                        const bool sure = Touches(watched, sense.bodies[b], lane(i), sense.squadHalfWidth, false);
                        watched.harm[static_cast<size_t>(i)] += sure ? hit : hit * 0.25;
                    }
        }
        const float from = danger.ahead - watched.reach - 1.2f;
        const float to = danger.ahead + watched.reach + behindMost + 1.0f;
        // A lane beside a harmful one is clear only by a hand's breadth: keep to the middle of a gap.
        auto harmAt = [&](int j) { return j >= 0 && j < kLanes ? watched.harm[static_cast<size_t>(j)] : 0.0; };
        for (int i = 0; i < kLanes; ++i) {
            const double edge = std::max(harmAt(i - 1), harmAt(i + 1)) * 0.02 + std::max(harmAt(i - 2), harmAt(i + 2)) * 0.005;
            addOver(from, to, i, harmAt(i) + edge);
        }
    }

    // The cheapest path through the slices, the lateral changing no faster than the squad can follow.
    const int maxShift = std::max(1, static_cast<int>(kLateralPerMetre * kSliceMetres / (2 * reach / (kLanes - 1))));
    std::vector<std::array<double, kLanes>> total(cost.size());
    std::vector<std::array<int, kLanes>> from(cost.size());
    // What a step from lane j to lane i costs, worked out once: the search below asks for it on every slice.
    std::array<float, kLanes> lanes{};
    for (int i = 0; i < kLanes; ++i) lanes[static_cast<size_t>(i)] = lane(i);
    std::array<std::array<double, kLanes>, kLanes> stepCost{};
    for (size_t i = 0; i < kLanes; ++i)
        for (size_t j = 0; j < kLanes; ++j) stepCost[i][j] = 0.05 * std::abs(lanes[i] - lanes[j]);
    for (int i = 0; i < kLanes; ++i) {
        const float shift = std::abs(lane(i) - sense.heroLateral);
        total[0][static_cast<size_t>(i)] = cost[0][static_cast<size_t>(i)] + (shift > kLateralPerMetre ? 1e6 : 0.15 * shift);
    }
    for (size_t k = 1; k < cost.size(); ++k)
        for (int i = 0; i < kLanes; ++i) {
            double best = 1e18;
            int bestFrom = i;
            for (int j = std::max(0, i - maxShift); j <= std::min(kLanes - 1, i + maxShift); ++j) {
                const double value = total[k - 1][static_cast<size_t>(j)] + stepCost[static_cast<size_t>(i)][static_cast<size_t>(j)];
                if (value < best) {
                    best = value;
                    bestFrom = j;
                }
            }
            total[k][static_cast<size_t>(i)] = best + cost[k][static_cast<size_t>(i)];
            from[k][static_cast<size_t>(i)] = bestFrom;
        }
    int end = 0;
    for (int i = 1; i < kLanes; ++i)
        if (total.back()[static_cast<size_t>(i)] < total.back()[static_cast<size_t>(end)]) end = i;
    std::vector<int> path(cost.size());
    path.back() = end;
    for (size_t k = cost.size() - 1; k > 0; --k) path[k - 1] = from[k][static_cast<size_t>(path[k])];
    // Aim a little ahead on the path: the hero and its squad take a moment to get there.
    constexpr size_t kLead = 1;
    return lane(path[std::min(kLead, path.size() - 1)]);
}

void PlayBot::Steer(const PlaySense& now) {

    // The casual player sees the road a moment late and overlooks some of it; a level it has lost before it
    // remembers a little better at each new attempt, as a player learns where the hammer swings.
    PlaySense sense = now;
    if (_skill == BotSkill::Casual) {
        _seen.push_back(now);
        // Knowing the road, it sees what comes sooner too.
        const size_t late = 1 + 20 / static_cast<size_t>(1 + _run.lost);
        while (_seen.size() > late) _seen.pop_front();
        sense = _seen.front();
        sense.heroLateral = now.heroLateral;
        sense.bodies = now.bodies;
    }
    Watch(sense);
    if (_skill == BotSkill::Casual) {
        const double overlooked = 0.25 / (1 + _run.lost);
        std::erase_if(sense.ahead, [&](const PlaySense::Thing&) { return _random.NextDouble() < overlooked; });
        std::erase_if(sense.dangers, [&](const PlaySense::Danger&) { return _random.NextDouble() < overlooked; });
    }
    if ((_retargetIn -= kTick) <= 0) {
        _target = ChooseLateral(sense);
        if (_skill == BotSkill::Casual) _target += _random.Range(-0.35f, 0.35f);
        _retargetIn = _skill == BotSkill::Skilled ? kTick : 0.3;
    }
    if (sense.metresPerScreenWidth <= 0) return;

    IVec2 size = _session.ScreenSize();
    const float pixelsPerMetre = static_cast<float>(size.x) / sense.metresPerScreenWidth;
    auto& input = _session.GetInput();
    if (!_touching) {
        _finger = {size.x * 0.5f, size.y * 0.3f};
        input.InjectTouchDown(0, _finger);
        _touching = true;
        _fingerDownX = _finger.x;
        _lateralAtDown = now.heroLateral;
        return;
    }
    // The hero follows the finger's travel since it went down, with some lag: steer that travel, not the
    // hero's present place, or the lag makes the hero swing. A finger moves at most a fifth of the screen a
    // tick, and is lifted and put down again before the edge.
    const float steered = _lateralAtDown + (_finger.x - _fingerDownX) / pixelsPerMetre;
    float dx = (_target - steered) * pixelsPerMetre;
    dx = std::clamp(dx, -size.x * 0.2f, size.x * 0.2f);
    Vec2 next{_finger.x + dx, _finger.y};
    if (next.x < size.x * 0.05f || next.x > size.x * 0.95f) {
        Release();
        return;
    }
    _finger = next;
    input.InjectTouchMove(0, _finger);
}

void PlayBot::Release() {
    if (!_touching) return;
    _session.GetInput().InjectTouchUp(0, _finger);
    _touching = false;
}

void PlayBot::TapAt(Vec2 point) {
    auto& input = _session.GetInput();
    input.InjectTouchDown(0, point);
    _step();
    input.InjectTouchUp(0, point);
    _step();
}

}  // namespace qv
