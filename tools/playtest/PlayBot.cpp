#include "tools/playtest/PlayBot.h"

#include "app/InterfaceProbe.h"
#include "engine/core/GameEnvironment.h"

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
                             "retry", "collect", "close", "ok", "back"};
/// Buttons that start a video or spend money.
constexpr std::array kAvoid{"video", "revive", "cta", "rv", "buy", "purchase", "noads", "x3", "x2", "multiply"};

bool IsFailPhase(const std::string& phase) { return phase == "FailedOnTrack" || phase == "FailedInBattle"; }

}  // namespace

BotSkill ParseBotSkill(const std::string& name) {
    if (name == "skilled") return BotSkill::Skilled;
    if (name == "casual") return BotSkill::Casual;
    if (name == "idle") return BotSkill::Idle;
    throw std::invalid_argument(fmt::format("'{}' is not a skill (skilled, casual or idle)", name));
}

PlayBot::PlayBot(GameSession& session, BotSkill skill, uint64_t seed, std::function<void()> step)
    : _session(session), _skill(skill), _random(seed ^ 0x9e3779b97f4a7c15ull), _step(std::move(step)) {}

PlayBot::~PlayBot() {
    if (_touching) _session.GetInput().InjectTouchUp(0, _finger);
}

void PlayBot::PlayLevels(int wins, std::ostream& out) {
    const int goal = _wins + wins;
    // Done once the goal is met and the next level is loaded and waiting for its start tap.
    while (true) {
        PlayState state = _session.State();
        if (_wins >= goal && state.levelState == "Idle" && !state.popup) break;
        Tick(out);
    }
    Release();
}

void PlayBot::PlayUntil(const std::function<bool(const Json&)>& done, std::ostream& out, double maxSeconds) {
    double played = 0;
    while (!done(_session.State().ToJson())) {
        if (played > maxSeconds) throw BotFailure(fmt::format("the state did not come within {} s of play", maxSeconds));
        Tick(out);
        played += kTick;
    }
    Release();
}

void PlayBot::Tick(std::ostream& out) {
    PlayState state = _session.State();
    PlaySense sense = _session.Sense();
    Track(state, sense, out);

    if (state.popup) {
        Release();
        HandlePopup(state);
    } else {
        _lastPopup.clear();
        const std::string phase = state.levelState.value_or("");
        if (phase == "Idle") {
            Release();
            // A player looks at the level for a moment before the start tap.
            _idleSeconds += kTick;
            if (_idleSeconds > (_skill == BotSkill::Skilled ? 0.4 : 0.9)) {
                _idleSeconds = 0;
                IVec2 size = _session.ScreenSize();
                TapAt({size.x * 0.5f, size.y * 0.45f});
                return;
            }
        } else {
            _idleSeconds = 0;
        }
        if (sense.wantsTaps) {
            Release();
            if (--_tapCooldown <= 0) {
                _tapCooldown = _skill == BotSkill::Skilled ? 3 : 6 + _random.RangeInt(0, 4);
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
    if (level > _run.level) {
        // The level number rises when the won level is left: report it.
        Json line = Json::Object();
        line["level"] = _run.level;
        line["type"] = _run.type;
        line["attempts"] = _run.lost + 1;
        line["seconds"] = std::round(_run.seconds * 10) / 10;
        line["gems"] = state.gems.value_or(0) - _run.gemsAtStart;
        line["multiplier"] = std::round(_run.multiplier * 10) / 10;
        out << line.Dump() << std::endl;
        ++_wins;
        _run = Run{.level = level, .type = state.levelType.value_or(""), .gemsAtStart = state.gems.value_or(0)};
    }
    if (!_run.started && phase == "Gameplay") _run.started = true;
    if (_run.started && !state.popup) _run.seconds += kTick;
    _run.multiplier = std::max(_run.multiplier, sense.multiplier);
    if (state.levelType) _run.type = *state.levelType;

    if (IsFailPhase(phase) && !IsFailPhase(_lastPhase)) {
        if (++_run.lost >= kMaxLostAttempts)
            throw BotFailure(fmt::format("level {} lost {} times", _run.level, _run.lost));
    }
    _lastPhase = phase;
}

std::optional<std::string> PlayBot::ChooseButton(const std::vector<std::string>& buttons) const {
    auto avoided = [](const std::string& name) {
        return std::any_of(kAvoid.begin(), kAvoid.end(), [&](const char* part) { return Contains(name, part); });
    };
    for (const char* wanted : kMoveOn)
        for (const auto& name : buttons)
            if (Contains(name, wanted) && !avoided(name)) return name;
    // A reward with no plain claim (the first level's, which the game pays without a video) is still taken.
    for (const auto& name : buttons)
        if (Contains(name, "claim")) return name;
    return std::nullopt;
}

void PlayBot::HandlePopup(const PlayState& state) {
    if (*state.popup != _lastPopup) {
        _lastPopup = *state.popup;
        _popupSeconds = 0;
    }
    _popupSeconds += kTick;
    // Popups animate in; a player reads them first. Presses are spaced so that one press is one choice.
    const double readSeconds = _skill == BotSkill::Skilled ? 0.6 : 1.2;
    if (_popupSeconds < readSeconds) {
        _step();
        return;
    }
    auto name = ChooseButton(state.buttons);
    if (name) {
        if (auto point = FindTapPoint(_session.GetWorld(), _session.Ui(), *name, _session.ScreenSize())) {
            _popupSeconds = 0;
            TapAt(*point);
            return;
        }
    }
    _step();
}

float PlayBot::ChooseLateral(const PlaySense& sense) {
    const float reach = std::max(0.5f, sense.roadHalfWidth - 0.3f);
    const float lookAhead = _skill == BotSkill::Skilled ? 30.0f : 16.0f;
    // The hero itself must run through what it wants; the squad beside it must keep clear of dangers too.
    constexpr float reachRadius = 0.3f;
    constexpr float clearRadius = 1.0f;
    constexpr int kSamples = 25;
    float best = sense.heroLateral;
    double bestScore = -1e18;
    for (int i = 0; i < kSamples; ++i) {
        float candidate = -reach + 2 * reach * static_cast<float>(i) / (kSamples - 1);
        double score = -0.15 * std::abs(candidate - sense.heroLateral);
        for (const auto& thing : sense.ahead) {
            if (thing.ahead < -0.5f || thing.ahead > lookAhead) continue;
            const bool bad = thing.kind == PlaySense::Kind::Bad;
            bool hit = std::abs(candidate - thing.lateral) < thing.halfWidth + (bad ? clearRadius : reachRadius);
            if (!hit) continue;
            // Near things matter most: there is less time left to reach or dodge them.
            double nearness = 1.0 / (1.0 + std::max(0.0f, thing.ahead) / 8.0);
            score += bad ? -100.0 * nearness : 4.0 * thing.value * nearness;
        }
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

void PlayBot::Steer(const PlaySense& now) {
    // The casual player sees the road a moment late and overlooks some of it.
    PlaySense sense = now;
    if (_skill == BotSkill::Casual) {
        _seen.push_back(now);
        while (_seen.size() > 21) _seen.pop_front();
        sense = _seen.front();
        sense.heroLateral = now.heroLateral;
        std::erase_if(sense.ahead, [&](const PlaySense::Thing&) { return _random.NextDouble() < 0.25; });
    }
    if ((_retargetIn -= kTick) <= 0) {
        _target = ChooseLateral(sense);
        if (_skill == BotSkill::Casual) _target += _random.Range(-0.6f, 0.6f);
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
