#include "app/StartTimes.h"

#include <fmt/format.h>

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace qv {

namespace {

/// The process's start in seconds after boot, from /proc/self/stat (its 22nd field, in clock ticks); 0 when
/// the system does not say.
double ProcessStartAfterBoot() {
    std::ifstream file("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The program's name, in parentheses, may hold spaces: the fields are counted after its closing one.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    // Fields 3 to 21 come before the start time.
    for (int i = 3; i <= 21; ++i)
        if (!(fields >> field)) return 0;
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return 0;
    const long perSecond = sysconf(_SC_CLK_TCK);
    return perSecond > 0 ? static_cast<double>(ticks) / static_cast<double>(perSecond) : 0;
}

double SecondsAfterBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double SecondsSinceProcessStart() {
    static const double start = ProcessStartAfterBoot();
    return start > 0 ? SecondsAfterBoot() - start : 0;
}

void StartTimes::Mark(std::string_view step) {
    if (!_enabled) return;
    std::fputs(fmt::format("start {:.3f} {}\n", SecondsSinceProcessStart(), step).c_str(), _out);
    std::fflush(_out);
}

}  // namespace qv
