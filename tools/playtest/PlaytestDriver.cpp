/*
 * Carries out a parsed playtest script against a live session, one command at a time. Run hands
 * each command to Execute, which turns it into injected touches, keys or queries, and nearly all
 * game time passes through Step, the one place that ticks the session, notices a stop signal and
 * takes timings. Errors the game logs gather in a capture that CheckLog empties around each
 * command, so a failure names the script line it belongs to. One random stream feeds both the
 * monkey and the bots' seeds, so the order of commands shapes what later ones do.
 */
#include "tools/playtest/PlaytestDriver.h"

#include "app/InterfaceProbe.h"
#include "tools/playtest/PlayBot.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>

namespace qv {
namespace {

// Rounds up so a wait is never shorter than asked. The tiny subtraction absorbs floating-point
// noise: a quotient of 30.0000000001 gives 30 ticks, not 31, while 30.2 still gives 31. Zero
// seconds give 0 ticks.
int TicksFor(double seconds) { return SaturatingCast<int>(std::ceil(seconds / kTickSeconds - 1e-9)); }

// The second field of statm counts resident pages, hence the page size: 25600 pages of 4096 bytes
// are 100 MiB. Returns 0 where the file cannot be read, so a 0 means not measured.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Keeps three decimals, so 1.23456 is printed as 1.235.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

/// What the C library's heap has handed out and what it keeps free, in MiB: a resident size that climbs
/// while the first stays flat is memory freed but not given back.
std::pair<double, double> HeapMiB() {
#if defined(__GLIBC__)
    // Large blocks that glibc maps on their own are missing from uordblks, so hblkhd is added to
    // count them as handed out.
    const struct mallinfo2 info = mallinfo2();
    return {double(info.uordblks + info.hblkhd) / 1048576.0, double(info.fordblks) / 1048576.0};
#else
    // Zeros here mean that this C library offers no such figures, not that the heap is empty.
    return {0, 0};
#endif
}

/// The signal that asked the run to end, 0 while none did.
volatile std::sig_atomic_t g_stopSignal = 0;

// A signal handler may do very little, so it only stores the number. The throw happens later in
// Step, in ordinary code. A second signal before then replaces the first.
extern "C" void AskToStop(int signal) { g_stopSignal = signal; }

/// Thrown from a tick once a stop was asked for; not a std::exception, so no handler of a command takes it
/// for a failure of the game.
struct StopRequested {
    int signal;
};

}  // namespace

void PlaytestDriver::RequestStopOnSignals() {
    // The braces zero the whole structure, sa_flags included. Without that the flags would hold
    // whatever lay on the stack.
    struct sigaction action {};
    action.sa_handler = AskToStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// The seed comes from the session's, so the same seed and script repeat the same random actions.
// Execute also draws each bot's seed from this stream, so adding a `monkey` or `play` command
// changes the random course of those after it.
PlaytestDriver::PlaytestDriver(GameSession& session, GameRenderer* renderer, std::ostream& out, std::string source)
    : _session(session),
      _renderer(renderer),
      _out(out),
      _source(std::move(source)),
      // The monkey's own stream: the game's shared random is left to the game.
      _random(session.Env().seed ^ 0x6d6f6e6b6579ULL) {}

// Stops at the first command that fails; later ones are not run. Execute turns standard exceptions
// into PlaytestFailure, so these two handlers cover both a failed command and a requested stop.
int PlaytestDriver::Run(const std::vector<PlaytestCommand>& commands, std::ostream& errors) {
    for (const auto& command : commands) {
        try {
            Execute(command);
        } catch (const PlaytestFailure& e) {
            errors << e.what() << '\n';
            return 1;
        } catch (const StopRequested& stop) {
            // As the system closing the game: it leaves the screen first, which saves.
            _out.flush();
            _session.SetFocused(false);
            errors << fmt::format("{}:{}: {}: ended by signal {}", _source, command.line, command.name, stop.signal) << '\n';
            // The shell's convention for a process ended by a signal: SIGINT (2) gives 130,
            // SIGTERM (15) gives 143.
            return 128 + stop.signal;
        }
    }
    return 0;
}

// Throws for the first captured error that contains none of the allowed texts. The capture is
// emptied on either way out, so no error is reported twice or blamed on a later command.
void PlaytestDriver::CheckLog(int line) {
    for (const auto& error : _errors.Messages()) {
        bool allowed = std::any_of(_allowed.begin(), _allowed.end(),
                                   [&](const std::string& text) { return error.find(text) != std::string::npos; });
        if (!allowed) {
            // Copied before Clear, since `error` may refer into the list being emptied.
            std::string message = error;
            _errors.Clear();
            throw PlaytestFailure(fmt::format("{}:{}: error in the log: {}", _source, line, message));
        }
    }
    _errors.Clear();
}

void PlaytestDriver::Step() {
    // Checked before the freeze below, so that a run can still be ended while the session has no
    // focus.
    if (g_stopSignal != 0) throw StopRequested{g_stopSignal};
    // A frozen game does not tick: losing focus stops the whole loop.
    if (_session.IsFrozen()) return;
    auto begin = std::chrono::steady_clock::now();
    _session.Tick();
    auto end = std::chrono::steady_clock::now();
    // The first `measure` command switches this on; until then a tick leaves no figures behind.
    if (!_measuring) return;
    _tickMs.Add(std::chrono::duration<double, std::milli>(end - begin).count());
    // The count rises on the left of the &&, so ticks are counted without a renderer too. With
    // one, 90 measured ticks give 3 pictures. Drawing starts after `end` was taken, so it never
    // adds to the tick times.
    if (++_measuredTicks % kMeasureDrawEvery == 0 && _renderer) {
        // A picture's time includes the rasteriser finishing it: GL only queues the work.
        auto drawBegin = std::chrono::steady_clock::now();
        _renderer->Draw(_session);
        _renderer->GetDisplay().Finish();
        _frameMs.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawBegin).count());
        _drawCallsMax = std::max(_drawCallsMax, _renderer->Stats().drawCalls);
        _trianglesMax = std::max(_trianglesMax, _renderer->Stats().triangles);
    }
}

void PlaytestDriver::Steps(int ticks) {
    for (int i = 0; i < ticks; ++i) Step();
}

// Scales by the current screen size: (0.5, 0.25) on 1080 by 1920 is (540, 480). Nothing is
// clamped, so fractions outside 0 to 1 give points off the screen.
Vec2 PlaytestDriver::Point(double x, double y) const {
    IVec2 size = _session.ScreenSize();
    return {static_cast<float>(x * size.x), static_cast<float>(y * size.y)};
}

// The tick between down and up lets the game see a held touch before its release; a tap thus takes
// two ticks.
void PlaytestDriver::Tap(Vec2 point) {
    auto& input = _session.GetInput();
    input.InjectTouchDown(0, point);
    Step();
    input.InjectTouchUp(0, point);
    Step();
}

// Runs until the game clock has advanced by the given time, finishing the action in hand, so it
// may run slightly over. Errors logged meanwhile surface only in Execute's CheckLog, after the
// whole spell.
void PlaytestDriver::Monkey(double seconds) {
    const uint64_t endTick = _session.GetWorld().GetClock().TickCount() + static_cast<uint64_t>(TicksFor(seconds));
    auto& input = _session.GetInput();
    auto randomPoint = [&] { return Point(_random.NextDouble(), _random.NextDouble()); };
    int guard = 0;  // focus changes freeze the clock: bound the actions too
    while (_session.GetWorld().GetClock().TickCount() < endTick && ++guard < 100000) {
        // One roll picks the action: half aim at buttons, then 20% are single taps, 10% double
        // taps, 15% drags and the last 5% a loss and return of focus.
        double roll = _random.NextDouble();
        if (roll < 0.5) {
            // Half the actions aim at what a player would press.
            std::vector<Vec2> buttons;
            // Gathered anew for each such action, because the one before may have opened or closed
            // a popup.
            for (const auto& target : VisibleInterface(_session.Ui()))
                if (target.button) buttons.push_back(ui::RectCenter(target.screen));
            // With no button in sight it falls back to a random point. The index relies on
            // RangeInt leaving out its upper end.
            Vec2 point = buttons.empty() ? randomPoint()
                                         : buttons[static_cast<size_t>(_random.RangeInt(0, static_cast<int>(buttons.size())))];
            Tap(point);
            if (_random.NextDouble() < 0.2) Tap(point);
        } else if (roll < 0.7) {
            Tap(randomPoint());
        } else if (roll < 0.8) {
            Vec2 point = randomPoint();
            Tap(point);
            Steps(_random.RangeInt(1, 8));
            Tap(point);
        } else if (roll < 0.95) {
            Vec2 from = randomPoint(), to = randomPoint();
            int ticks = _random.RangeInt(3, 30);
            input.InjectTouchDown(0, from);
            Step();
            for (int i = 1; i <= ticks; ++i) {
                // Equal steps along the line: with 4 ticks the first move reaches a quarter of the
                // way and the last lands on `to`.
                input.InjectTouchMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(ticks)));
                Step();
            }
            input.InjectTouchUp(0, to);
            Step();
        } else {
            _session.SetFocused(false);
            Step();  // frozen: no time passes
            _session.SetFocused(true);
            Step();
        }
        Steps(_random.RangeInt(2, 20));
    }
}

// The type of the state's field, not the look of `value`, decides how they are compared. A missing
// key is no match, so callers that want to report a mistyped key look it up first.
bool PlaytestDriver::Matches(const Json& state, const std::string& key, const std::string& value) const {
    const Json* field = state.Find(key);
    if (!field) return false;
    switch (field->GetType()) {
        case Json::Type::Null: return value == "null";
        case Json::Type::String: return field->AsString() == value;
        case Json::Type::Bool: return (field->AsBool() ? "true" : "false") == value;
        case Json::Type::Array:
            // True when at least one item matches. Strings are compared without quotes, other
            // items by their JSON text; an empty list matches nothing.
            return std::any_of(field->AsArray().begin(), field->AsArray().end(),
                               [&](const Json& item) { return item.IsString() ? item.AsString() == value : item.Dump() == value; });
        default: {
            // ">N": more than N; "$NAME": a number remembered before.
            std::string_view wanted = value;
            // The `>` is stripped before the `$` is looked at, so the two combine: with 120
            // remembered as gems, `>$gems` holds for 121 but not for 120.
            const bool more = !wanted.empty() && wanted.front() == '>';
            if (more) wanted.remove_prefix(1);
            double number = 0;
            if (!wanted.empty() && wanted.front() == '$') {
                auto found = _remembered.find(std::string(wanted.substr(1)));
                // Throws instead of returning false, which would leave `expect` or a bot waiting
                // for a match that cannot come.
                if (found == _remembered.end()) throw std::invalid_argument(fmt::format("nothing was remembered as '{}'", wanted.substr(1)));
                number = found->second;
            } else {
                try {
                    number = ParseNumber(std::string(wanted), "a state value");
                } catch (const std::invalid_argument&) {
                    return false;
                }
            }
            return more ? field->AsDouble() > number : field->AsDouble() == number;
        }
    }
}

// Tick, frame, draw call and triangle figures cover the time since `measure`; object count and
// memory are read at the moment of the call. The gpu keys are absent without a renderer.
Json PlaytestDriver::Stats() const {
    Json stats = Json::Object();
    stats["ticks"] = _measuredTicks;
    stats["tickMsP50"] = Rounded(_tickMs.Percentile(0.5));
    stats["tickMsP99"] = Rounded(_tickMs.Percentile(0.99));
    stats["tickMsMax"] = Rounded(_tickMs.Max());
    stats["frames"] = _frameMs.Count();
    stats["frameMsP50"] = Rounded(_frameMs.Percentile(0.5));
    stats["frameMsP99"] = Rounded(_frameMs.Percentile(0.99));
    stats["drawCallsMax"] = _drawCallsMax;
    stats["trianglesMax"] = _trianglesMax;
    stats["objects"] = static_cast<int64_t>(_session.GetWorld().ObjectCount());
    stats["rssMiB"] = std::round(ResidentMiB() * 10) / 10;
    const auto [heapUsed, heapFree] = HeapMiB();
    stats["heapUsedMiB"] = std::round(heapUsed * 10) / 10;
    stats["heapFreeMiB"] = std::round(heapFree * 10) / 10;
    if (_renderer) {
        // What the renderer keeps on the card: a climb here over many levels is uploads never let go.
        const RenderResidency r = _renderer->Residency();
        stats["gpuMeshes"] = r.meshes;
        stats["gpuTextures"] = r.textures;
        stats["gpuPrograms"] = r.programs;
        stats["gpuMeshMiB"] = std::round(double(r.meshBytes) / 1048576.0 * 10) / 10;
        stats["gpuTextureMiB"] = std::round(double(r.textureBytes) / 1048576.0 * 10) / 10;
    }
    return stats;
}

void PlaytestDriver::Execute(const PlaytestCommand& c) {
    // Returns the exception rather than throwing it, so each use reads `throw fail(...)` and the
    // compiler sees that the path ends there.
    auto fail = [&](const std::string& message) {
        return PlaytestFailure(fmt::format("{}:{}: {}: {}", _source, c.line, c.name, message));
    };
    auto number = [&](size_t i) { return ParseNumber(c.args.at(i), "seconds"); };
    try {
        CheckLog(c.line);  // errors logged between commands belong to the one that follows them
        const auto& a = c.args;
        auto& input = _session.GetInput();
        if (c.name == "wait") {
            Steps(TicksFor(number(0)));
        } else if (c.name == "tap") {
            Vec2 point;
            if (a.size() == 2) {
                point = Point(ParseNumber(a[0], "x"), ParseNumber(a[1], "y"));
            } else {
                auto found = FindTapPoint(_session.GetWorld(), _session.Ui(), a[0], _session.ScreenSize());
                if (!found) throw fail(fmt::format("nothing visible ends with '{}'", a[0]));
                point = *found;
            }
            Tap(point);
        } else if (c.name == "drag") {
            Vec2 from = Point(ParseNumber(a[0], "x"), ParseNumber(a[1], "y"));
            Vec2 to = Point(ParseNumber(a[2], "x"), ParseNumber(a[3], "y"));
            // At least one tick, so that a drag of 0 seconds still moves to its end and the
            // division below never has a zero divisor.
            int ticks = std::max(1, TicksFor(number(4)));
            input.InjectTouchDown(0, from);
            Step();
            for (int i = 1; i <= ticks; ++i) {
                input.InjectTouchMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(ticks)));
                Step();
            }
            input.InjectTouchUp(0, to);
            Step();
        } else if (c.name == "key") {
            // A misspelt key name fails here, instead of being injected as a key SDL does not
            // know.
            if (SDL_GetKeyFromName(a[0].c_str()) == SDLK_UNKNOWN) throw fail(fmt::format("unknown key '{}'", a[0]));
            input.InjectKeyDown(a[0]);
            Step();
            input.InjectKeyUp(a[0]);
            Step();
        } else if (c.name == "type") {
            input.InjectText(a[0]);
            Step();
        } else if (c.name == "monkey") {
            Monkey(number(0));
        } else if (c.name == "clock") {
            auto& clock = _session.Env().clock;
            if (auto span = WallClock::ParseSpan(a[0])) {
                clock.Move(*span);
            } else if (auto time = WallClock::ParseIso(a[0])) {
                clock.Set(*time);
            }
        } else if (c.name == "service") {
            try {
                _session.Env().services.Set(a[0], a[1]);
            } catch (const std::invalid_argument& e) {
                // Caught here so the message stands as it is; the handler at the end would label
                // it an uncaught exception.
                throw fail(e.what());
            }
        } else if (c.name == "state") {
            _out << _session.State().ToJson().Dump() << std::endl;
        } else if (c.name == "expect") {
            Json state = _session.State().ToJson();
            // Fails at once for an unknown key, which Matches alone would treat as a value not yet
            // reached.
            if (!state.Find(a[0])) throw fail(fmt::format("unknown state key '{}'", a[0]));
            // Without a time the state is looked at once and no tick passes. With one, the wait
            // ends at the first tick that matches.
            int ticks = a.size() == 3 ? TicksFor(number(2)) : 0;
            bool held = Matches(state, a[0], a[1]);
            for (int i = 0; i < ticks && !held; ++i) {
                Step();
                CheckLog(c.line);
                state = _session.State().ToJson();
                held = Matches(state, a[0], a[1]);
            }
            if (!held)
                throw fail(fmt::format("expected {} {}, state says {}{}", a[0], a[1], state.Find(a[0])->Dump(),
                                       a.size() == 3 ? fmt::format(" after {} s", a[2]) : ""));
        } else if (c.name == "remember") {
            Json state = _session.State().ToJson();
            const Json* field = state.Find(a[1]);
            // Only numbers can be kept, since Matches uses them in numeric comparisons.
            // Remembering under the same name again replaces the old number.
            if (!field || !field->IsNumber()) throw fail(fmt::format("the state's '{}' is not a number", a[1]));
            _remembered[a[0]] = field->AsDouble();
        } else if (c.name == "clear-of") {
            // Every button a player can see must lie clear of the element: none may hide under it.
            const auto visible = VisibleInterface(_session.Ui());
            std::optional<UiRect> cover;
            for (const auto& target : visible)
                if (PathEndsWith(target.path, a[0])) cover = target.screen;
            if (!cover) throw fail(fmt::format("nothing visible ends with '{}'", a[0]));
            for (const auto& target : visible) {
                if (!target.button || PathEndsWith(target.path, a[0])) continue;
                const UiRect& b = target.screen;
                // Strict comparisons, so elements that only share an edge do not overlap: a cover
                // from x 100 to 150 leaves a button starting at 150 clear.
                const bool overlaps = b.x < cover->x + cover->width && cover->x < b.x + b.width &&
                                      b.y < cover->y + cover->height && cover->y < b.y + b.height;
                // A touch area round the element (the start tap, a popup's blocker) stays reachable beside it.
                const bool around = b.x <= cover->x && b.y <= cover->y && b.x + b.width >= cover->x + cover->width &&
                                    b.y + b.height >= cover->y + cover->height;
                if (overlaps && !around) throw fail(fmt::format("the button {} lies under {}", target.path, a[0]));
            }
        } else if (c.name == "allow-error") {
            // Holds for the rest of the driver's life, but not backwards: errors logged earlier
            // were already checked at the top of this call.
            _allowed.push_back(a[0]);
        } else if (c.name == "shot") {
            if (!_renderer) throw fail("there is no display to draw with");
            _renderer->Draw(_session);
            Image picture;
            _renderer->GetDisplay().ReadPixels(picture);
            std::filesystem::path path(a[0]);
            // A bare file name has no parent, and there is then no folder to create.
            if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
            WritePng(picture, path);
        } else if (c.name == "measure") {
            // Each `measure` starts the figures afresh. `stats` only reads them, so timing goes on
            // after it.
            _measuring = true;
            _measuredTicks = 0;
            _tickMs.Clear();
            _frameMs.Clear();
            _drawCallsMax = 0;
            _trianglesMax = 0;
        } else if (c.name == "play" || c.name == "play-until") {
            const bool until = c.name == "play-until";
            // Only `play` takes a skill. The second argument of `play-until` is the value to wait
            // for.
            BotSkill skill = !until && a.size() == 2 ? ParseBotSkill(a[1]) : BotSkill::Skilled;
            // The bot gets a stepper that checks the log after each tick, so an error ends its run
            // at the tick that logged it and not after the last level.
            PlayBot bot(_session, skill, _random.NextU64(), [&] {
                Step();
                CheckLog(c.line);
            });
            try {
                if (until) {
                    // Checked up front, as a key that is not there would keep the bot playing
                    // until its time limit.
                    if (!_session.State().ToJson().Find(a[0])) throw fail(fmt::format("unknown state key '{}'", a[0]));
                    bot.PlayUntil([&](const Json& state) { return Matches(state, a[0], a[1]); }, _out);
                } else {
                    bot.PlayLevels(static_cast<int>(ParseNumber(a[0], "levels")), _out);
                }
            } catch (const BotFailure& e) {
                throw fail(e.what());
            }
        } else if (c.name == "stats") {
            _out << Stats().Dump() << std::endl;
        } else {
            throw fail("unknown command");
        }
        // Errors this command caused are reported under its own line, before the next one starts.
        CheckLog(c.line);
    } catch (const PlaytestFailure&) {
        // This already carries the source, line and command, so it passes on unchanged rather than
        // being wrapped again below.
        throw;
    } catch (const StopRequested&) {
        throw;
    } catch (const std::exception& e) {
        // Catches what the game itself throws as well as arguments that do not parse, so Run meets
        // them as an ordinary failure with a script line.
        throw fail(fmt::format("uncaught exception: {}", e.what()));
    }
}

}  // namespace qv
