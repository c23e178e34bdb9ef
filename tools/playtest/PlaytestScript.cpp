/*
 * Turns script text into a list of commands, rejecting the first bad line before any command is
 * returned. Each line is trimmed, its name is looked up in a rule table, and the rest is split
 * into arguments whose count and values are then checked. The helpers report faults as
 * std::invalid_argument, and the parser rethrows them as PlaytestFailure with source, line and
 * command name in front.
 */
#include "tools/playtest/PlaytestScript.h"

#include "engine/core/WallClock.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace qv {
namespace {

// The argument limits are inclusive. Check indexes arguments by command name, so a change to a
// count here must be matched there.
struct CommandRule {
    std::string_view name;
    int minArgs;
    int maxArgs;
    bool restOfLine;  // one argument: everything after the name
};

// Every command the driver knows.
constexpr CommandRule kRules[] = {
    {"wait", 1, 1, false},    {"tap", 1, 2, false},     {"drag", 5, 5, false},        {"key", 1, 1, false},
    {"type", 1, 1, true},     {"monkey", 1, 1, false},  {"clock", 1, 1, false},       {"service", 2, 2, false},
    {"state", 0, 0, false},   {"expect", 2, 3, false},  {"allow-error", 1, 1, true},  {"shot", 1, 1, false},
    {"measure", 0, 0, false}, {"stats", 0, 0, false},     {"play", 1, 2, false},        {"play-until", 2, 2, false},
    {"clear-of", 1, 1, false}, {"remember", 2, 2, false},
};

// Stripping '\r' lets scripts with CRLF line ends parse alike. The result is a view into the
// caller's text and lives no longer than it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Splits at spaces, keeping "quoted text" whole; throws std::invalid_argument on an unclosed quote.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> parts;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        std::string part;
        // A quote is special only at the start of an argument: ab"c d" splits into ab"c and d",
        // while "" yields an empty argument.
        if (text[i] == '"') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                if (text[i] == '\\' && i + 1 < text.size()) {
                    part += text[i + 1];
                    i += 2;
                } else if (text[i] == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    part += text[i++];
                }
            }
            if (!closed) throw std::invalid_argument("a quote is not closed");
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t') part += text[i++];
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

// A day of game time is five million ticks, tens of minutes of real time: a longer span is a typo.
constexpr double kMaxScriptSeconds = 86400;

// Relies on the argument count having been checked already, since it indexes args without testing
// the size. Arguments with no check here, such as the single name given to tap, pass through as
// text.
void Check(const PlaytestCommand& c) {
    auto number = [&](size_t i, std::string_view what) { return ParseNumber(c.args[i], what); };
    auto seconds = [&](size_t i) {
        double value = number(i, "seconds");
        if (value < 0) throw std::invalid_argument(fmt::format("'{}' seconds is negative", c.args[i]));
        if (value > kMaxScriptSeconds)
            throw std::invalid_argument(
                fmt::format("'{}' seconds is more than a day ({} s) of game time", c.args[i], kMaxScriptSeconds));
    };
    auto unit = [&](size_t i) {
        double v = number(i, "screen fraction");
        if (v < 0 || v > 1) throw std::invalid_argument(fmt::format("'{}' is outside 0 to 1", c.args[i]));
    };
    if (c.name == "wait" || c.name == "monkey") seconds(0);
    // Two arguments are a screen position in fractions; a single one is not read as a number.
    if (c.name == "tap" && c.args.size() == 2) unit(0), unit(1);
    if (c.name == "drag") {
        for (size_t i = 0; i < 4; ++i) unit(i);
        seconds(4);
    }
    if (c.name == "expect" && c.args.size() == 3) seconds(2);
    if (c.name == "play") {
        double levels = number(0, "levels");
        // Numbers are parsed as doubles, so the floor comparison is what refuses 2.5 levels, while
        // 1e3 passes as 1000.
        if (levels < 1 || levels != std::floor(levels) || levels > 10000)
            throw std::invalid_argument(fmt::format("'{}' is not a number of levels from 1 to 10000", c.args[0]));
        if (c.args.size() == 2 && c.args[1] != "skilled" && c.args[1] != "casual" && c.args[1] != "idle")
            throw std::invalid_argument(fmt::format("'{}' is not a skill (skilled, casual or idle)", c.args[1]));
    }
    if (c.name == "clock" && !WallClock::ParseSpan(c.args[0]) && !WallClock::ParseIso(c.args[0]))
        throw std::invalid_argument(
            fmt::format("'{}' is neither a span like +1d, -2h, +30m nor a time like 2027-02-01T00:00", c.args[0]));
}

}  // namespace

double ParseNumber(std::string_view text, std::string_view what) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end test refuses "3s". It also
    // accepts "inf" and "nan", which the finite test refuses; the range checks in Check depend on
    // that, as NaN would pass every comparison.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw std::invalid_argument(fmt::format("'{}' is not a number of {}", text, what));
    return value;
}

std::vector<PlaytestCommand> ParsePlaytestScript(std::istream& in, std::string_view source) {
    std::vector<PlaytestCommand> commands;
    std::string text;
    int lineNumber = 0;
    while (std::getline(in, text)) {
        // Blank and comment lines are counted too, so that messages give the line number an editor
        // shows.
        ++lineNumber;
        std::string_view line = Trim(text);
        // '#' counts only at the start of a line: "wait 3 # note" fails with "takes 1 argument,
        // not 3".
        if (line.empty() || line.front() == '#') continue;
        PlaytestCommand command;
        command.line = lineNumber;
        try {
            size_t nameEnd = line.find_first_of(" \t");
            // Set before the lookup so the catch block can name the command even when it is
            // unknown.
            command.name = std::string(line.substr(0, nameEnd));
            std::string_view rest = nameEnd == std::string_view::npos ? std::string_view{} : Trim(line.substr(nameEnd));
            const CommandRule* rule = nullptr;
            for (const auto& r : kRules)
                if (r.name == command.name) rule = &r;
            if (!rule) throw std::invalid_argument(fmt::format("unknown command '{}'", command.name));
            if (rule->restOfLine) {
                // Unquoted text is kept whole, inner spaces and quotes included. Text that opens
                // with a quote goes through Split and must come out as one part, so type "Hello"
                // there is refused; a lone quote character is taken literally.
                auto parts = rest.size() >= 2 && rest.front() == '"' ? Split(rest) : std::vector<std::string>{std::string(rest)};
                if (parts.size() != 1 || parts[0].empty()) throw std::invalid_argument("needs a text");
                command.args = std::move(parts);
            } else {
                command.args = Split(rest);
            }
            int count = static_cast<int>(command.args.size());
            if (count < rule->minArgs || count > rule->maxArgs)
                throw std::invalid_argument(
                    rule->minArgs == rule->maxArgs
                        ? fmt::format("takes {} argument{}, not {}", rule->minArgs, rule->minArgs == 1 ? "" : "s", count)
                        : fmt::format("takes {} to {} arguments, not {}", rule->minArgs, rule->maxArgs, count));
            Check(command);
        } catch (const std::invalid_argument& e) {
            throw PlaytestFailure(fmt::format("{}:{}: {}: {}", source, lineNumber, command.name, e.what()));
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace qv
