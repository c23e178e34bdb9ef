#pragma once
// A playtest script: one command a line, '#' starts a comment line. Parsing checks every line before the
// game starts, so a typo fails at once, naming its line.
//
//     wait 3
//     tap PlayButton
//     expect levelState Running 2
//     type "Hello there"
//
// Arguments are separated by spaces; "double quotes" keep spaces (a quote inside is written \").
// `type` and `allow-error` take the rest of the line as their text.
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct PlaytestCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

/// A script that cannot run, or a command that failed; what() is "SCRIPT:LINE: message".
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses and checks every line. `source` names the script in messages. Throws PlaytestFailure.
std::vector<PlaytestCommand> ParsePlaytestScript(std::istream& in, std::string_view source);

/// The number `text` holds; std::invalid_argument naming `what` otherwise.
double ParseNumber(std::string_view text, std::string_view what);

}  // namespace qv
