#pragma once
// When the start reaches each of its steps, in seconds from the moment the process began (the loading of
// the program and its libraries before `main` included), printed one line a step for `--measure-start`:
//
//     qv::StartTimes times(options.measureStart, stdout);
//     times.Mark("window");                 // "start 0.183 window"
//
// The process's beginning is the kernel's record of it, counted in the kernel's clock ticks (10 ms here), so a
// figure may read up to one tick long. A times object that is not enabled marks nothing and costs nothing.
#include <cstdio>
#include <string_view>

namespace qv {

/// Seconds since this process began.
double SecondsSinceProcessStart();

class StartTimes {
public:
    StartTimes(bool enabled, std::FILE* out) : _enabled(enabled), _out(out) {}

    bool Enabled() const { return _enabled; }
    /// Prints the step with the seconds since the process began; each step once.
    void Mark(std::string_view step);

private:
    bool _enabled;
    std::FILE* _out;
};

}  // namespace qv
