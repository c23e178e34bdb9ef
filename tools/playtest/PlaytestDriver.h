#pragma once
// Plays a script against a running session through touches and keys only, as fast as it can.
//
//     qv::PlaytestDriver driver(session, &renderer, std::cout, "smoke.play");
//     int code = driver.Run(qv::ParsePlaytestScript(file, "smoke.play"));   // 0: every command held
//
// A failed command, an error in the log (unless an `allow-error` text matches it) or an exception from the
// game stops the run; the message names the script's line: `smoke.play:7: expect popup Shop: ...`.
// `state` and `stats` print one JSON line each to `out`.
//
// Lifetime: holds the session and renderer by reference; both outlive the driver. It adds a log sink while
// it lives.
#include "app/GameRenderer.h"
#include "app/GameSession.h"
#include "engine/math/Random.h"
#include "tools/playtest/PlaytestScript.h"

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
    ~PlaytestDriver();
    PlaytestDriver(const PlaytestDriver&) = delete;
    PlaytestDriver& operator=(const PlaytestDriver&) = delete;

    /// Runs the commands in order; returns 0, or 1 after writing the failure to `errors`.
    int Run(const std::vector<PlaytestCommand>& commands, std::ostream& errors);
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
    int _sink = 0;
    std::vector<std::string> _errors;
    std::vector<std::string> _allowed;
    Random _random;

    bool _measuring = false;
    int _measuredTicks = 0;
    std::vector<double> _tickMs;
    int _drawCallsMax = 0;
    int64_t _trianglesMax = 0;
};

}  // namespace qv
