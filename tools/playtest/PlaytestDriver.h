#pragma once
// Plays a script against a running session through touches and keys only, as fast as it can.
//
//     qv::PlaytestDriver driver(session, &renderer, std::cout, "smoke.play");
//     int code = driver.Run(qv::ParsePlaytestScript(file, "smoke.play"));   // 0: every command held
//
// Commands (one a line; see PlaytestScript.h for quoting). Points are fractions of the screen from the bottom left.
//   wait SECONDS                 lets game time pass
//   tap NAME | tap X Y           touches the middle of a visible interface element or scene object whose path
//                                ends with NAME, or a point; down for one tick, up the next
//   drag X1 Y1 X2 Y2 SECONDS     one touch moved evenly over the time
//   key NAME | type TEXT         a key by SDL's name ("Escape", "Return"); typed text
//   monkey SECONDS               random taps, double taps, drags and focus changes, half aimed at buttons
//   clock +1d | clock ISO-TIME   moves the wall clock by a span (d, h, m, s) or to a UTC time
//   service KEY VALUE            sets a switch that an outside-service provider registered
//   play N [skilled|casual|idle] a bot plays until N more levels are won and the next stands ready; one JSON
//                                line a won level (level, type, attempts, seconds, gems, multiplier)
//   play-until KEY VALUE         the skilled bot plays until the state's KEY is VALUE
//   state                        prints the state as one JSON line
//   expect KEY VALUE [SECONDS]   fails unless the state's KEY is VALUE (a list: contains it) within the time;
//                                a number may be written `>N` (more than N), `$NAME` (as remembered) or `>$NAME`
//   remember NAME KEY            keeps the state's KEY, a number, under NAME for later `expect`s
//   allow-error TEXT             logged errors containing TEXT no longer fail the run
//   shot FILE                    draws this tick into a PNG
//   measure, stats               starts timing ticks and drawing every 30th (timed to the finished picture);
//                                prints the figures since
//
// A failed command, an error in the log (unless an `allow-error` text matches it) or an exception from the
// game stops the run; the message names the script's line: `smoke.play:7: expect popup Shop: ...`.
// `state` and `stats` print one JSON line each to `out`.
//
// A request to end (SIGTERM or SIGINT, once RequestStopOnSignals has run) stops the run at the next tick, as
// the system closing the game would: Run returns 128 + the signal's number after one line naming the
// script's line, and the session is left to save as it does when it loses focus and closes.
//
// Lifetime: holds the session and renderer by reference; both outlive the driver. It captures the log's
// errors while it lives.
#include "app/GameRenderer.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "tools/playtest/PlaytestScript.h"
#include "tools/playtest/TimeDistribution.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace qv {

class PlaytestDriver {
public:
    /// Every 30th tick is drawn while measuring: drawing stats are taken from those pictures.
    static constexpr int kMeasureDrawEvery = 30;

    /// `renderer` may be null: then `shot` and the drawing part of `measure` fail.
    PlaytestDriver(GameSession& session, GameRenderer* renderer, std::ostream& out, std::string source);
    PlaytestDriver(const PlaytestDriver&) = delete;
    PlaytestDriver& operator=(const PlaytestDriver&) = delete;

    /// Runs the commands in order; returns 0, 1 after writing the failure to `errors`, or 128 + the signal's
    /// number when the run was asked to end.
    int Run(const std::vector<PlaytestCommand>& commands, std::ostream& errors);
    /// From here on SIGTERM and SIGINT ask the running driver to end at its next tick (replacing SDL's handlers,
    /// which only queue a quit event that a headless run never reads).
    static void RequestStopOnSignals();
    /// Runs one command; throws PlaytestFailure with the script's line.
    void Execute(const PlaytestCommand& command);

private:
    void Step();
    void Steps(int ticks);
    void CheckLog(int line);
    void Tap(Vec2 point);
    Vec2 Point(double x, double y) const;
    void Monkey(double seconds);
    bool Matches(const Json& state, const std::string& key, const std::string& value) const;
    Json Stats() const;

    GameSession& _session;
    GameRenderer* _renderer;
    std::ostream& _out;
    std::string _source;
    LogCapture _errors{LogLevel::Error};
    std::vector<std::string> _allowed;
    std::map<std::string, double> _remembered;
    Random _random;

    bool _measuring = false;
    int _measuredTicks = 0;
    TimeDistribution _tickMs;
    /// Drawing and finishing each measured picture.
    TimeDistribution _frameMs;
    int _drawCallsMax = 0;
    int64_t _trianglesMax = 0;
};

}  // namespace qv
